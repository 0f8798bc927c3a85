; The installer's own texts in Polish; the pages' texts come with NSIS's Polish language.
!insertmacro MUI_LANGUAGE "Polish"
LangString SetupCaption ${LANG_POLISH} "Instalator programu ${PRODUCT} ${VERSION}"
LangString LauncherInUse ${LANG_POLISH} "Program ${PRODUCT} w folderze $R0 nadal działa lub jego pliki są w użyciu, więc nie można ich zastąpić.$\r$\n$\r$\nZamknij program ${PRODUCT} i wybierz Ponów próbę albo Anuluj, aby niczego nie zmieniać."
LangString ClosingLauncher ${LANG_POLISH} "Zamykanie programu ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_POLISH} "Plik $R0\${PROGRAM} jest w użyciu i nie można go zastąpić"
