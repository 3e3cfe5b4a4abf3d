# Installs the build into a fresh prefix and validates what was installed:
#   cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
set(id dk.dorkat.RankingSystem)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(expected bin/dorkat share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg share/doc/dorkat/copyright share/doc/dorkat/changelog.Debian.gz share/man/man1/dorkat.1.gz)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

function(check)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}${err}")
  endif()
endfunction()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
check(${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${id}.desktop)
check(${APPSTREAMCLI} validate --no-net ${PREFIX}/share/metainfo/${id}.metainfo.xml)

# The desktop entry starts the installed program by name, without arguments.
file(STRINGS ${PREFIX}/share/applications/${id}.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=dorkat")
  message(FATAL_ERROR "unexpected ${exec}")
endif()
check(${PREFIX}/bin/dorkat --version)
message(STATUS "installed and valid: ${PREFIX}")
