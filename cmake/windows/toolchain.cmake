# The toolchain of the Windows build: Qt's toolchain file of the Qt prefix VESK_QT_PREFIX, which
# chain-loads the mingw-w64 toolchain beside this file, and the libraries built for Windows in
# VESK_WINDOWS_DEPS, which CMake and pkg-config find instead of the machine's own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VESK_QT_PREFIX VESK_WINDOWS_DEPS)
set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(QT_ADDITIONAL_PACKAGES_PREFIX_PATH ${VESK_WINDOWS_DEPS})
include(${VESK_QT_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake)
set(ENV{PKG_CONFIG_LIBDIR} ${VESK_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
