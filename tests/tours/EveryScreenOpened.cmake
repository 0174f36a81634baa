# Runs after the tests: fails when a screen that the frames list was opened by no tour. Each tour leaves a record of
# what it saw in RECORDS (see TourTest); a run that played only some of the tours proves nothing and is skipped.
#   cmake -DTESTS=<the test program> -DRECORDS=<folder> -P EveryScreenOpened.cmake

execute_process(COMMAND ${TESTS} --gtest_list_tests --gtest_filter=*Tour.*-*DISABLED_* OUTPUT_VARIABLE listing
                RESULT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)

# The listing is a suite's name ending in a dot, then its tests indented below it. A record's name has no slash.
string(REPLACE "\n" ";" lines "${listing}")
set(tours)
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
        set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  ([A-Za-z0-9_/]+)")
        string(REPLACE "/" "_" tour ${suite}.${CMAKE_MATCH_1})
        list(APPEND tours ${tour})
    endif()
endforeach()

set(unplayed)
set(listed)
set(opened)
foreach(tour IN LISTS tours)
    if(NOT EXISTS ${RECORDS}/${tour})
        list(APPEND unplayed ${tour})
        continue()
    endif()
    file(STRINGS ${RECORDS}/${tour} record)
    foreach(entry IN LISTS record)
        if(entry MATCHES "^listed (.+)")
            list(APPEND listed ${CMAKE_MATCH_1})
        elseif(entry MATCHES "^opened (.+)")
            list(APPEND opened ${CMAKE_MATCH_1})
        endif()
    endforeach()
endforeach()

list(LENGTH tours tour_count)
list(LENGTH unplayed unplayed_count)
if(tour_count EQUAL 0 OR unplayed_count GREATER 0)
    message("Skipped: ${unplayed_count} of ${tour_count} tours did not play in this run.")
    return()
endif()

list(REMOVE_DUPLICATES listed)
list(REMOVE_ITEM listed ${opened})
if(listed)
    list(SORT listed)
    list(JOIN listed ", " never)
    message(FATAL_ERROR "No tour opens these screens of the frames: ${never}")
endif()
list(REMOVE_DUPLICATES opened)
list(LENGTH opened opened_count)
message("The tours opened all ${opened_count} screens of the frames.")
