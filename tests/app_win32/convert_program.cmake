# routemill-convert.exe as a whole under Wine (convert_program.sh), compared with the Linux
# converter of a Linux build tree of the same sources where one is needed (skipped when there is
# none).
set(ROUTEMILL_LINUX_CONVERTER ${PROJECT_SOURCE_DIR}/build/app/routemill-convert CACHE FILEPATH
    "The Linux converter whose output the Windows converter must match")
foreach(check same-output same-output-extras wildcards unicode-name long-path console interrupt
      standard-streams)
  add_test(NAME ConvertProgram.${check}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/convert_program.sh $<TARGET_FILE:routemill-convert>
            ${ROUTEMILL_LINUX_CONVERTER} ${PROJECT_SOURCE_DIR}/tests/fixtures ${CMAKE_COMMAND}
            ${check})
  set_tests_properties(ConvertProgram.${check} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()

# The window's program started minimised without activation converts at once.
add_test(NAME AutoConversion.minimisedStart
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/minimised_start.sh $<TARGET_FILE:routemill>
          ${PROJECT_SOURCE_DIR}/tests/fixtures)
set_tests_properties(AutoConversion.minimisedStart PROPERTIES TIMEOUT 60)
