# Run in build/dist: removes whatever is not among the `shipped` files, and packs those into `archive`.

file(GLOB strays RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
list(REMOVE_ITEM strays ${shipped})
foreach(file IN LISTS strays)
    file(REMOVE_RECURSE ${file})
endforeach()
file(ARCHIVE_CREATE OUTPUT ${archive} PATHS ${shipped} FORMAT zip)
