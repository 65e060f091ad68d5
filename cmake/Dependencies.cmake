# Every library the application uses (Debian 12 packages, see scripts/setup). The tests and the
# benchmarks look for what only they use themselves, so that a build without them needs none of it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 Network Concurrent Multimedia DBus)
find_package(QCoro6 REQUIRED COMPONENTS Core Network Qml Quick)
find_package(ZXing REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng16)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
find_library(PHONENUMBER_LIBRARY phonenumber REQUIRED)

qt_standard_project_setup()

# What only one feature needs, linked into that feature's library under plugins/ instead of libApp.so.
set(TEXT_RECOGNITION_LINK_LIBRARIES Qt6::Gui PkgConfig::TESSERACT)
set(PHONE_NUMBERS_LINK_LIBRARIES Qt6::Core ${PHONENUMBER_LIBRARY})
set(ZBAR_LINK_LIBRARIES Qt6::Gui PkgConfig::ZBAR)
set(CALENDAR_LINK_LIBRARIES Qt6::Core PkgConfig::LIBICAL)
set(MULTIMEDIA_LINK_LIBRARIES Qt6::Multimedia QCoro6::Core)
