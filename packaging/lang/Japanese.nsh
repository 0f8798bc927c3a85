; The installer's own texts in Japanese; the pages' texts come with NSIS's Japanese language.
!insertmacro MUI_LANGUAGE "Japanese"
LangString SetupCaption ${LANG_JAPANESE} "${PRODUCT} ${VERSION} セットアップ"
LangString LauncherInUse ${LANG_JAPANESE} "$R0 の ${PRODUCT} が実行中か、そのファイルが使用中のため、置き換えられません。$\r$\n$\r$\n${PRODUCT} を閉じてから [再試行] を選ぶか、何も変更しない場合は [キャンセル] を選んでください。"
LangString ClosingLauncher ${LANG_JAPANESE} "${PRODUCT} を閉じています ($R4)"
LangString FileInUse ${LANG_JAPANESE} "$R0\${PROGRAM} は使用中のため置き換えられません"
