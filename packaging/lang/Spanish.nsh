; The installer's own texts in Spanish; the pages' texts come with NSIS's Spanish language.
!insertmacro MUI_LANGUAGE "Spanish"
LangString SetupCaption ${LANG_SPANISH} "Instalación de ${PRODUCT} ${VERSION}"
LangString LauncherInUse ${LANG_SPANISH} "${PRODUCT} en $R0 sigue en ejecución o sus archivos están en uso, por lo que no se pueden reemplazar.$\r$\n$\r$\nCierre ${PRODUCT} y elija Reintentar, o Cancelar para no cambiar nada."
LangString ClosingLauncher ${LANG_SPANISH} "Cerrando ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_SPANISH} "$R0\${PROGRAM} está en uso y no se puede reemplazar"
