"""Writes the package manager's three manifests (version, installer, default
locale) of one release into a folder, in the layout the community repository
keeps: <folder>/<identifier>.yaml, .installer.yaml and .locale.<locale>.yaml.

    python3 winget_manifests.py --facts winget.json --installer SETUP.exe --out DIR

The facts (identifier, version, names, addresses, the uninstall entry's key)
come from the build's configuration; the installer's SHA-256 is computed here."""

import argparse
import hashlib
import json
import os
import sys

SCHEMA_VERSION = "1.12.0"
SCHEMA_URL = "https://aka.ms/winget-manifest.%s.%s.schema.json"


def quoted(value):
    """A YAML double-quoted scalar: safe for any text, a version number included."""
    return json.dumps(str(value), ensure_ascii=False)


def document(kind, lines):
    header = ["# yaml-language-server: $schema=" + SCHEMA_URL % (kind, SCHEMA_VERSION), ""]
    footer = ["ManifestType: " + kind, "ManifestVersion: " + SCHEMA_VERSION, ""]
    return "\n".join(header + lines + footer)


def manifests(facts, installer_sha256):
    ident, version, locale = facts["identifier"], facts["version"], facts["locale"]
    head = ["PackageIdentifier: " + ident, "PackageVersion: " + quoted(version)]
    version_manifest = document("version", head + ["DefaultLocale: " + locale])
    # The entry the installer writes under ...\Uninstall\<ProductCode>, as Apps & features shows it.
    entry = facts["uninstallEntry"]
    installer_manifest = document("installer", head + [
        "InstallerType: nullsoft",
        "Scope: user",
        "InstallModes:", "- interactive", "- silent",
        "UpgradeBehavior: install",
        "ProductCode: " + quoted(entry["key"]),
        "AppsAndFeaturesEntries:",
        "- DisplayName: " + quoted(entry["displayName"]),
        "  Publisher: " + quoted(entry["publisher"]),
        "  DisplayVersion: " + quoted(entry["displayVersion"]),
        "  ProductCode: " + quoted(entry["key"]),
        "  InstallerType: nullsoft",
        "Installers:",
        "- Architecture: x64",
        "  InstallerUrl: " + quoted(facts["installerUrl"]),
        "  InstallerSha256: " + installer_sha256.upper(),
    ])
    locale_manifest = document("defaultLocale", head + [
        "PackageLocale: " + locale,
        "Publisher: " + quoted(facts["publisher"]),
        "PublisherUrl: " + quoted(facts["webSite"]),
        "PackageName: " + quoted(facts["name"]),
        "PackageUrl: " + quoted(facts["webSite"]),
        "License: " + quoted(facts["license"]),
        "Copyright: " + quoted(facts["copyright"]),
        "ShortDescription: " + quoted(facts["shortDescription"]),
    ])
    return {
        ident + ".yaml": version_manifest,
        ident + ".installer.yaml": installer_manifest,
        "%s.locale.%s.yaml" % (ident, locale): locale_manifest,
    }


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--facts", required=True)
    parser.add_argument("--installer", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with open(args.facts, encoding="utf-8") as f:
        facts = json.load(f)
    os.makedirs(args.out, exist_ok=True)
    for name, text in manifests(facts, sha256(args.installer)).items():
        # LF, UTF-8, as the repository keeps them, on every system.
        with open(os.path.join(args.out, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print(os.path.join(args.out, name))


if __name__ == "__main__":
    sys.exit(main())
