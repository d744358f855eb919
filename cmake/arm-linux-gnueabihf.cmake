# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# Cross-building for 32-bit ARM (ARMv7, hard float) with Debian's
# g++-arm-linux-gnueabihf; the results run
# under qemu (the emulator below). Meant for the Qt-free build:
# -DVRH_WITH_QT=OFF.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
# The target's libraries, for the build and for the emulator alike.
set(VRH_TARGET_ROOT /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH ${VRH_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests run through the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L ${VRH_TARGET_ROOT})
