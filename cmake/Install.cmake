# The installed game finds its resources from where its executable lies, so the prefix can be moved.
set(resources share/velmarine)

install(TARGETS velmarine DESTINATION bin)
install(FILES settings.ini ovrisk.cfg DESTINATION ${resources})
install(DIRECTORY game mivra ${generated_resources}/ DESTINATION ${resources} REGEX "\\.[ch]pp$" EXCLUDE)
install(CODE "execute_process(COMMAND find \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${resources} -type d -empty -delete)")
install(FILES app/velmarine.desktop DESTINATION share/applications)
install(FILES app/velmarine.svg DESTINATION share/icons/hicolor/scalable/apps)

foreach(font dancingscript dejavu-core ebgaramond lato opendyslexic)
    install(FILES /usr/share/doc/fonts-${font}/copyright DESTINATION share/doc/velmarine/fonts RENAME ${font}.txt OPTIONAL)
endforeach()
