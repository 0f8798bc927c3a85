; The installer's own texts in PortugueseBR; the pages' texts come with NSIS's PortugueseBR language.
!insertmacro MUI_LANGUAGE "PortugueseBR"
LangString SetupCaption ${LANG_PORTUGUESEBR} "Instalação do ${PRODUCT} ${VERSION}"
LangString LauncherInUse ${LANG_PORTUGUESEBR} "O ${PRODUCT} em $R0 ainda está em execução ou seus arquivos estão em uso, por isso não podem ser substituídos.$\r$\n$\r$\nFeche o ${PRODUCT} e escolha Repetir, ou Cancelar para não alterar nada."
LangString ClosingLauncher ${LANG_PORTUGUESEBR} "Fechando o ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_PORTUGUESEBR} "$R0\${PROGRAM} está em uso e não pode ser substituído"
