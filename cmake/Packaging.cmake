# How the programs are packed: a zip per Windows architecture, a Debian
# package on Linux. Other systems get `cmake --install` only.
# Windows: one zip per architecture, the programs beside the README and
# the licence.
if(WIN32)
  # The texts as Windows' own editors show them: plain, with CR LF.
  configure_file(packaging/README.txt README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(_orvant_arch x64)
  else()
    set(_orvant_arch x86)
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME orvant)
  set(CPACK_PACKAGE_FILE_NAME "orvant-${PROJECT_VERSION}-windows-${_orvant_arch}")
  # One folder named after the zip, as a download unpacks on Windows.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
  # The installer, from packaging/orvant.wxs (wixl, msitools). msi_tests
  # makes it once more, and a version higher, for the tests of installing
  # the same version again and of an upgrade.
  if(TARGET orvant)
    set(_orvant_msi ${PROJECT_SOURCE_DIR}/packaging/make-msi.sh ${_orvant_arch} $<TARGET_FILE:orvant>
                    $<TARGET_FILE:bin2db>)
    set(_orvant_msi_name orvant-${PROJECT_VERSION}-${_orvant_arch}.msi)
    add_custom_target(msi
      COMMAND ${_orvant_msi} ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}/${_orvant_msi_name}
      DEPENDS orvant bin2db VERBATIM)
    math(EXPR _orvant_patch "${PROJECT_VERSION_PATCH} + 1")
    set(_orvant_higher ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${_orvant_patch})
    add_custom_target(msi_tests
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests/again ${CMAKE_BINARY_DIR}/tests/higher
      COMMAND ${_orvant_msi} ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}/tests/again/${_orvant_msi_name}
      COMMAND ${_orvant_msi} ${_orvant_higher}
              ${CMAKE_BINARY_DIR}/tests/higher/orvant-${_orvant_higher}-${_orvant_arch}.msi
      DEPENDS orvant bin2db VERBATIM)
  endif()
endif()

# Linux: a Debian package whose dependencies come from the binaries.
if(LINUX)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME orvant)
  set(CPACK_PACKAGE_VENDOR "The Orvant konverter developers")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn the bytes of any file into assembler db lines")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orvant konverter writes the bytes of a file as lines of an assembler's db
directive, a chosen number of bytes to a line, ready to paste into an
assembly program: sprites, fonts, tables, music. The window lists them for
copying; the bin2db command writes the same lines from scripts.")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvant konverter developers <orvant@users.noreply.example.org>")
  set(CPACK_DEBIAN_PACKAGE_SECTION devel)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt's own dialogs speak Hungarian, the window's default, with Qt's
  # translations.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
endif()
