# cmake -DOBJDUMP=... -DDLL=.../OrvMan31.dll -P CheckDll.cmake
# Checks what the programs and the system rely on in the built library: the eight exports
# under their plain names (no stdcall decoration in the 32-bit edition), the shared data
# section, and imports from system DLLs only (no runtime library to ship beside it).
foreach(v OBJDUMP DLL)
  if(NOT ${v})
    message(FATAL_ERROR "${v} not given")
  endif()
endforeach()
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
execute_process(COMMAND ${OBJDUMP} -h ${DLL} OUTPUT_VARIABLE sections)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${DLL}")
endif()

set(failures "")
# The name table: "[   n] Name" lines after its heading, up to the next blank line.
string(FIND "${headers}" "[Ordinal/Name Pointer] Table" at)
if(at LESS 0)
  list(APPEND failures "no export name table")
  set(names "")
else()
  string(SUBSTRING "${headers}" ${at} -1 table)
  string(FIND "${table}" "\n\n" end)
  string(SUBSTRING "${table}" 0 ${end} table)
  string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_@?0-9]+" names "${table}")
  list(TRANSFORM names REPLACE "^\\[ *[0-9]+\\] " "")
endif()
set(expected DeregisterCbtHook DeregisterShellHook DeregisterWndProcHook FinalizeOrvMan InitializeOrvMan
             RegisterCbtHook RegisterShellHook RegisterWndProcHook)
list(SORT names)
if(NOT names STREQUAL expected)
  list(APPEND failures "exports are [${names}], expected the eight plain names [${expected}]")
endif()

# Seven 32-bit values (the section may be padded).
if(NOT sections MATCHES "\\.orvshr[^\n]*\n[^\n]*DATA, SHARED")
  list(APPEND failures "no shared .orvshr data section")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(line IN LISTS imports)
  string(TOUPPER "${line}" upper)
  if(NOT upper MATCHES "DLL NAME: (USER32|KERNEL32)\\.DLL")
    list(APPEND failures "imports ${line}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${DLL}:\n  ${text}")
endif()
message(STATUS "${DLL}: eight plain exports, shared section, system imports only")
