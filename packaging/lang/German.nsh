; The installer's own texts in German; the pages' texts come with NSIS's German language.
!insertmacro MUI_LANGUAGE "German"
LangString SetupCaption ${LANG_GERMAN} "${PRODUCT} ${VERSION} Installation"
LangString LauncherInUse ${LANG_GERMAN} "${PRODUCT} in $R0 wird noch ausgeführt oder seine Dateien werden verwendet, daher können sie nicht ersetzt werden.$\r$\n$\r$\nSchließen Sie ${PRODUCT} und wählen Sie „Wiederholen“ – oder „Abbrechen“, um nichts zu ändern."
LangString ClosingLauncher ${LANG_GERMAN} "${PRODUCT} wird geschlossen ($R4)"
LangString FileInUse ${LANG_GERMAN} "$R0\${PROGRAM} wird verwendet und kann nicht ersetzt werden"
