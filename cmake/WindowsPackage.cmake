# The Windows build: what the programs need beside them to run (the Qt and mingw runtime DLLs, the Qt plugins
# they load, the Japanese Qt translation and a qt.conf that points Qt at them), placed in <build>/bin so the
# programs and tests run there, and the same set installed into the portable ZIP package:
#   cmake --build <build> --target package   ->   <build>/Pelvarin-<version>-windows-x64.zip
# holding one folder of the same name. Nothing here is needed on other platforms.

if(TARGET Qt6::QOffscreenIntegrationPlugin)
    set(PELVARIN_WINDOWS_TEST_PLATFORM_PLUGIN QOffscreenIntegrationPlugin)
else()
    set(PELVARIN_WINDOWS_TEST_PLATFORM_PLUGIN QMinimalIntegrationPlugin)
endif()

set(PELVARIN_WINDOWS_PACKAGE_NAME "Pelvarin-${PROJECT_VERSION}-windows-x64")

# The mingw runtime the compiler links against, wherever this compiler keeps it.
set(pelvarin_mingw_runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path "${path}" REALPATH)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The mingw runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND pelvarin_mingw_runtime "${path}")
endforeach()

# Platform-independent .qm files; Debian's qt6-translations-l10n has them for the host's Qt of the same version.
find_file(PELVARIN_QTBASE_JA_QM qtbase_ja.qm
    PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

get_target_property(pelvarin_qt_prefix Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(pelvarin_qt_prefix "${pelvarin_qt_prefix}" DIRECTORY)
get_filename_component(pelvarin_qt_prefix "${pelvarin_qt_prefix}/.." ABSOLUTE)

set(pelvarin_qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
# The window tests run on the offscreen platform (minimal where a Qt lacks it).
set(pelvarin_qt_plugins
    platforms Qt6::QWindowsIntegrationPlugin
    platforms Qt6::${PELVARIN_WINDOWS_TEST_PLATFORM_PLUGIN}
    styles Qt6::QWindowsVistaStylePlugin)

set(pelvarin_qt_conf ${CMAKE_CURRENT_BINARY_DIR}/qt.conf)
file(WRITE ${pelvarin_qt_conf} "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

# Into <build>/bin, where the programs and the tests run.
set(bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
set(copy_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bin}/platforms ${bin}/styles ${bin}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pelvarin_mingw_runtime} ${bin}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pelvarin_qt_conf} ${bin}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PELVARIN_QTBASE_JA_QM} ${bin}/translations)
foreach(lib ${pelvarin_qt_libraries} Qt6::Test)
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${lib}> ${bin})
endforeach()
set(plugins ${pelvarin_qt_plugins})
while(plugins)
    list(POP_FRONT plugins folder plugin)
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${bin}/${folder})
endwhile()
add_custom_target(pelvarin_windows_runtime ALL ${copy_commands} VERBATIM)

# The package: one folder with everything; tests and Qt Test stay out.
set(CMAKE_INSTALL_PREFIX "/" CACHE PATH "" FORCE)
install(TARGETS pelvarin pelvarin-convert RUNTIME DESTINATION .)
install(FILES ${pelvarin_mingw_runtime} ${pelvarin_qt_conf} ${PELVARIN_BUNDLED_DATA} DESTINATION .)
foreach(lib ${pelvarin_qt_libraries})
    install(FILES $<TARGET_FILE:${lib}> DESTINATION .)
endforeach()
set(plugins ${pelvarin_qt_plugins})
while(plugins)
    list(POP_FRONT plugins folder plugin)
    if(NOT plugin STREQUAL "Qt6::${PELVARIN_WINDOWS_TEST_PLATFORM_PLUGIN}")
        install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
    endif()
endwhile()
install(FILES ${PELVARIN_QTBASE_JA_QM} DESTINATION translations)

# README.txt is kept as Windows users read it (UTF-8 with a byte order mark, CR LF; see .gitattributes).
configure_file(${CMAKE_SOURCE_DIR}/tools/windows/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY
    NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

# The licence texts of what the package carries: Qt (its licence folder and Debian's copyright file, kept with
# the cross-built Qt) and the mingw-w64 / GCC runtime (Debian's copyright files of those packages).
install(DIRECTORY ${pelvarin_qt_prefix}/licenses/ DESTINATION licenses/Qt)
foreach(doc gcc-mingw-w64-base mingw-w64-common)
    if(EXISTS /usr/share/doc/${doc}/copyright)
        install(FILES /usr/share/doc/${doc}/copyright DESTINATION licenses/mingw-runtime RENAME ${doc}.txt)
    endif()
endforeach()
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses/mingw-runtime RENAME GPL-3.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Pelvarin)
set(CPACK_PACKAGE_FILE_NAME ${PELVARIN_WINDOWS_PACKAGE_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
