; The installer's own texts in English, the language of a system whose language the
; installer does not speak. A translation is a copy of this file named for NSIS's
; language, included by NSIS.template.in.
!insertmacro MUI_LANGUAGE "English"
LangString SetupCaption ${LANG_ENGLISH} "${PRODUCT} ${VERSION} Setup"
LangString LauncherInUse ${LANG_ENGLISH} "${PRODUCT} in $R0 is still running or its files are in use, so they cannot be replaced.$\r$\n$\r$\nClose ${PRODUCT} and choose Retry, or Cancel to change nothing."
LangString ClosingLauncher ${LANG_ENGLISH} "Closing ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_ENGLISH} "$R0\${PROGRAM} is in use and cannot be replaced"
