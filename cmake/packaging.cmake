# The Debian package (cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr; scripts/package): what `cmake --install` puts in
# place, with the libraries it links found by dpkg-shlibdeps and the ones it
# opens at run time named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestara-translator)
set(CPACK_PACKAGE_VENDOR "${KESTARA_COMPANY}")
set(CPACK_PACKAGE_CONTACT "${KESTARA_COMPANY} <packages@tavrilo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "English-Chinese translator for the Kestara forum")
set(CPACK_PACKAGE_DESCRIPTION
  "Translates English text to Chinese and Chinese text to English through an online\nservice, in a small skinned window.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kestara-translator_VERSION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MAKER_HOME_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is opened at the first translation; Qt loads its X11 platform
# plugin, which needs xcb-cursor, and draws the Song faces with one of these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, qt6-qpa-plugins, libxcb-cursor0, fonts-wqy-microhei | fonts-arphic-uming")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
