# SPDX-License-Identifier: GPL-3.0-or-later
# The one version of the program, from project(VERSION): a generated header that the command line
# (--version) and the About box read. Every target that links orvaline_common can include it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version_orvaline.h.in
               ${PROJECT_BINARY_DIR}/genere/Version_orvaline.h @ONLY)
target_include_directories(orvaline_common INTERFACE ${PROJECT_BINARY_DIR}/genere)
