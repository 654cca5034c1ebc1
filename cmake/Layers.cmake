# Sets `variable` to every C++ source below `folder`.
function(find_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library `name` from `folder`; its headers are included as "name/...". It is given an include folder
# that holds nothing but a link to itself, so including a layer that it does not link to fails to compile.
function(add_layer name folder)
  find_sources(sources "${folder}")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set(include_dir "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${include_dir}")
  file(CREATE_LINK "${folder}" "${include_dir}/${name}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${include_dir}")
endfunction()
