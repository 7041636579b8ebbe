# hexfit_code_version(OUT GLOB...)
#   sets OUT to a hash (16 hex digits) of the files the globs (relative to the source folder)
#   match, their names and contents, taken when CMake runs. Editing, adding or removing any of
#   them runs CMake again, so the hash always names the code that is built.
function(hexfit_code_version out)
  set(files "")
  foreach(glob IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${glob})
    list(APPEND files ${found})
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  set(listing "")
  foreach(f IN LISTS files)
    file(SHA256 ${f} digest)
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${f})
    string(APPEND listing "${name} ${digest}\n")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  string(SHA256 digest "${listing}")
  string(SUBSTRING ${digest} 0 16 digest)
  set(${out} ${digest} PARENT_SCOPE)
endfunction()

# hexfit_cache_code_versions()
#   A data folder keeps the drawn pictures and the synthesized sounds (its cache) under a hash of
#   the code that made them, so pictures or sounds of another version are never read back: the
#   two files that name the cache's entries are built with their hashes. The desktop and the web
#   build both call it.
function(hexfit_cache_code_versions)
  hexfit_code_version(art_version layout/art/*.h layout/art/*.cpp platform/engine/math.h
                      layout/image_set.cpp)
  hexfit_code_version(sound_version layout/sounds/*.h layout/sounds/*.cpp
                      platform/services/audio.h layout/sound_library.cpp)
  set_source_files_properties(layout/image_set.cpp PROPERTIES
                              COMPILE_DEFINITIONS HEXFIT_ART_CODE_VERSION=0x${art_version}ull)
  set_source_files_properties(layout/sound_library.cpp PROPERTIES
                              COMPILE_DEFINITIONS HEXFIT_SOUND_CODE_VERSION=0x${sound_version}ull)
endfunction()
