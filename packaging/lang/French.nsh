; The installer's own texts in French; the pages' texts come with NSIS's French language.
!insertmacro MUI_LANGUAGE "French"
LangString SetupCaption ${LANG_FRENCH} "Installation de ${PRODUCT} ${VERSION}"
LangString LauncherInUse ${LANG_FRENCH} "${PRODUCT} dans $R0 est toujours en cours d'exécution ou ses fichiers sont utilisés : ils ne peuvent pas être remplacés.$\r$\n$\r$\nFermez ${PRODUCT} et choisissez Réessayer, ou Annuler pour ne rien modifier."
LangString ClosingLauncher ${LANG_FRENCH} "Fermeture de ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_FRENCH} "$R0\${PROGRAM} est utilisé et ne peut pas être remplacé"
