; The installer's own texts in Russian; the pages' texts come with NSIS's Russian language.
!insertmacro MUI_LANGUAGE "Russian"
LangString SetupCaption ${LANG_RUSSIAN} "Установка ${PRODUCT} ${VERSION}"
LangString LauncherInUse ${LANG_RUSSIAN} "${PRODUCT} в папке $R0 всё ещё работает или его файлы заняты, поэтому их нельзя заменить.$\r$\n$\r$\nЗакройте ${PRODUCT} и нажмите «Повторить» или «Отмена», чтобы ничего не менять."
LangString ClosingLauncher ${LANG_RUSSIAN} "Закрытие ${PRODUCT} ($R4)"
LangString FileInUse ${LANG_RUSSIAN} "Файл $R0\${PROGRAM} занят и не может быть заменён"
