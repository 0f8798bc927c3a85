; The installer's own texts in SimpChinese; the pages' texts come with NSIS's SimpChinese language.
!insertmacro MUI_LANGUAGE "SimpChinese"
LangString SetupCaption ${LANG_SIMPCHINESE} "${PRODUCT} ${VERSION} 安装"
LangString LauncherInUse ${LANG_SIMPCHINESE} "$R0 中的 ${PRODUCT} 仍在运行或其文件正在使用，因此无法替换。$\r$\n$\r$\n请关闭 ${PRODUCT} 后选择“重试”，或选择“取消”以不做任何更改。"
LangString ClosingLauncher ${LANG_SIMPCHINESE} "正在关闭 ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_SIMPCHINESE} "$R0\${PROGRAM} 正在使用，无法替换"
