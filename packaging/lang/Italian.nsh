; The installer's own texts in Italian; the pages' texts come with NSIS's Italian language.
!insertmacro MUI_LANGUAGE "Italian"
LangString SetupCaption ${LANG_ITALIAN} "Installazione di ${PRODUCT} ${VERSION}"
LangString LauncherInUse ${LANG_ITALIAN} "${PRODUCT} in $R0 è ancora in esecuzione o i suoi file sono in uso, quindi non possono essere sostituiti.$\r$\n$\r$\nChiudi ${PRODUCT} e scegli Riprova, oppure Annulla per non modificare nulla."
LangString ClosingLauncher ${LANG_ITALIAN} "Chiusura di ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_ITALIAN} "$R0\${PROGRAM} è in uso e non può essere sostituito"
