# Writes CHANGELOG.md as the package's Debian changelog: one entry for each
# section "## VERSION — YYYY-MM-DD", newest first as in the file, its text
# indented as the entry's change details.
#   cmake -DIN=CHANGELOG.md -DOUT=changelog -DPACKAGE=kordax
#         -DMAINTAINER="Kordax developers" -P debian-changelog.cmake
# The maintainer has no mail address; the trailer keeps the empty <> rather
# than inventing one.
file(READ "${IN}" text)
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(days Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)

set(out "")
set(version "")
set(body "")
macro(flush)
  if(version)
    string(REGEX REPLACE "^\n+" "" body "${body}")
    string(REGEX REPLACE "\n+$" "" body "${body}")
    string(APPEND out "${PACKAGE} (${version}) unstable; urgency=medium\n\n${body}\n\n"
                      " -- ${MAINTAINER} <>  ${date}\n\n")
  endif()
  set(body "")
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) .* ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]) *$")
    flush()
    set(version "${CMAKE_MATCH_1}")
    set(y "${CMAKE_MATCH_2}")
    math(EXPR m "1${CMAKE_MATCH_3} - 100")
    math(EXPR d "1${CMAKE_MATCH_4} - 100")
    # The day of the week (Sakamoto's method), as the changelog's date needs it.
    math(EXPR mi "${m} - 1")
    list(GET offsets ${mi} t)
    set(yy ${y})
    if(m LESS 3)
      math(EXPR yy "${y} - 1")
    endif()
    math(EXPR w "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${t} + ${d}) % 7")
    list(GET days ${w} day)
    list(GET months ${mi} month)
    set(date "${day}, ${d} ${month} ${y} 00:00:00 +0000")
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "${IN}: a section must be headed \"## VERSION — YYYY-MM-DD\": ${line}")
  elseif(version)
    if(line STREQUAL "")
      string(APPEND body "\n")
    else()
      string(APPEND body "  ${line}\n")
    endif()
  endif()
endforeach()
flush()
if(out STREQUAL "")
  message(FATAL_ERROR "${IN} has no section \"## VERSION — YYYY-MM-DD\"")
endif()
string(REPLACE "@SEMICOLON@" ";" out "${out}")
string(REGEX REPLACE "\n+$" "\n" out "${out}")
file(WRITE "${OUT}" "${out}")
