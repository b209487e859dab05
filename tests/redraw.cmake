# Redraws every image with the programs in tools/ into a fresh folder and compares each file
# with the one in the repository byte for byte. Fails if a program fails or stops, or if a
# file is missing, extra or different, and names each such file.
#
# cmake -DSOURCE=<repository> -DOUT=<scratch folder> -DLOOK=<look> -DSURPRISE=<draw_surprise>
#       -DPICTURES=<drawpictures> -P redraw.cmake

cmake_minimum_required(VERSION 3.22)

foreach(variable SOURCE OUT LOOK SURPRISE PICTURES)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "redraw.cmake needs -D${variable}=...")
    endif()
endforeach()

# The files the programs draw, as they lie in the repository and in the scratch folder.
set(drawn_files
    assets/faces/*.jpg
    assets/icons/*.ico
    assets/surprise.jpg
    pictures/*.bmp
    pictures/README.md)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/assets" "${OUT}/pictures")

set(problems)

# Runs a program and keeps quiet about it unless it fails; then its output tells why.
macro(run name)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    # A program that stops on a signal gives a text here, not a number.
    if(NOT result STREQUAL "0")
        message("${output}")
        list(APPEND problems "${name} failed: ${result}")
    endif()
endmacro()

run(look "${LOOK}" "${OUT}")
run(draw_surprise "${SURPRISE}" "${OUT}/assets/surprise.jpg")
run(drawpictures "${PICTURES}" "${OUT}/pictures")

# Every file the programs wrote, wherever it lies, so that a file they add shows up too.
file(GLOB_RECURSE written RELATIVE "${OUT}" "${OUT}/*")
set(committed)
foreach(pattern IN LISTS drawn_files)
    file(GLOB matches RELATIVE "${SOURCE}" "${SOURCE}/${pattern}")
    list(APPEND committed ${matches})
endforeach()

foreach(file IN LISTS committed)
    if(NOT file IN_LIST written)
        list(APPEND problems "${file} is in the repository but was not drawn")
    endif()
endforeach()
foreach(file IN LISTS written)
    if(NOT file IN_LIST committed)
        list(APPEND problems "${file} was drawn but is not in the repository")
    else()
        execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SOURCE}/${file}"
            "${OUT}/${file}" RESULT_VARIABLE different)
        if(NOT different STREQUAL "0")
            list(APPEND problems "${file} differs from the one in the repository")
        endif()
    endif()
endforeach()

list(LENGTH committed count)
if(count EQUAL 0)
    list(APPEND problems "no drawn files found in ${SOURCE}")
endif()
if(problems)
    list(JOIN problems "\n" report)
    message(FATAL_ERROR "${report}")
endif()
message("all ${count} files drawn again byte for byte")
