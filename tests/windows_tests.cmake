# The Windows build's tests, run under Wine on the test desktop
# (scripts/test-windows): the Win32 toolkit and the embedded media, and the
# built program itself. The client's tests (test_translate) run on both
# platforms. Not here, and why:
#   test_toolkit, test_effects  drive Qt widgets; test_toolkit_win32 has
#                               their cases for the Win32 toolkit
#   test_forms, test_app        load the forms through Qt's offscreen
#                               platform; Program.under_wine and
#                               Win32ProgramForms load them here
#   the Linux program scripts   X11, AT-SPI and Wayland desktops

# The client alone links with the platform's toolkit as the provider of
# its toolkit operations, which it names nowhere.
add_executable(translate_links_with_win32 link/translate_links_alone.cpp)
target_link_libraries(translate_links_with_win32 PRIVATE translate)
add_test(NAME Link.TranslateLinksWithTheWin32Toolkit COMMAND translate_links_with_win32)

kestara_test(test_toolkit_win32
  SOURCES
    toolkit_win32/accessible_names_test.cpp
    toolkit_win32/controls_test.cpp
    toolkit_win32/embedded_media_test.cpp
    toolkit_win32/fatal_error_test.cpp
    toolkit_win32/file_dialog_test.cpp
    toolkit_win32/file_drops_test.cpp
    toolkit_win32/fonts_test.cpp
    toolkit_win32/form_events_test.cpp
    toolkit_win32/keyboard_test.cpp
    toolkit_win32/label_test.cpp
    toolkit_win32/picture_box_test.cpp
    toolkit_win32/picture_button_test.cpp
    toolkit_win32/program_forms_test.cpp
    toolkit_win32/program_handlers_fixture.cpp
    ${PROJECT_SOURCE_DIR}/app/main_window_form.cpp
    ${PROJECT_SOURCE_DIR}/popups/message_box_form.cpp
    ${PROJECT_SOURCE_DIR}/popups/popup_form.cpp
    toolkit_win32/services_clipboard_test.cpp
    toolkit_win32/services_files_test.cpp
    toolkit_win32/services_screen_test.cpp
    toolkit_win32/services_shell_test.cpp
    toolkit_win32/services_sound_test.cpp
    toolkit_win32/screen_scale_test.cpp
    toolkit_win32/services_tray_test.cpp
    toolkit_win32/timers_and_input_test.cpp
    toolkit_win32/wait_serving_windows_test.cpp
    toolkit_win32/window_basics_test.cpp
    toolkit_win32/window_effects_test.cpp
  LIBS effects toolkit_win32 build_config oleacc ole32 oleaut32 shell32 GTest::gtest_main
  LABELS x11)
target_compile_definitions(test_toolkit_win32 PRIVATE
  KESTARA_MEDIA_DIR="${PROJECT_SOURCE_DIR}/resources/media")

# The same toolkit on a scaled screen: the prefix at 144 and 192 DPI.
add_test(NAME Win32Scaling.ScaledScreens
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program/scaled_under_wine.sh $<TARGET_FILE:test_toolkit_win32>)
set_tests_properties(Win32Scaling.ScaledScreens PROPERTIES
  ENVIRONMENT "LC_ALL=C.UTF-8" LABELS x11 RUN_SERIAL TRUE TIMEOUT 120)

# The toolkit interface's conformance suite (conformance/), here against
# the Win32 toolkit with real keys on the test desktop.
kestara_test(test_conformance
  SOURCES ${conformance_sources} conformance/driver_win32.cpp
  LIBS effects toolkit_win32 codepage
  LABELS x11
  TIMEOUT 120)
target_compile_definitions(test_conformance PRIVATE KESTARA_MEDIA_DIR="${PROJECT_SOURCE_DIR}/resources/media")

# The program under Wine against a loopback service: only a build whose
# service is on 127.0.0.1 can run it (scripts/test-windows configures one).
add_executable(window_probe program/window_probe_win32.cpp)
target_link_libraries(window_probe PRIVATE version shell32 ole32 uuid)
if(SERVICE_URL MATCHES "^http://127\\.0\\.0\\.1:([0-9]+)/translate$")
  add_test(NAME Program.under_wine
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program/program_under_wine.sh
            $<TARGET_FILE:kestara-translator> ${CMAKE_MATCH_1} $<TARGET_FILE:window_probe>
            ${PROJECT_SOURCE_DIR}/resources/kestara-translator.ico
            ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set_tests_properties(Program.under_wine PROPERTIES
    ENVIRONMENT "OBJDUMP=${CMAKE_OBJDUMP};LANG=C.UTF-8;LC_ALL=C.UTF-8"
    LABELS x11 RUN_SERIAL TRUE TIMEOUT 120)
endif()
