# Every target of the project builds with the same strict warnings.
function(moxian_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Werror
        $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -Wnon-virtual-dtor -Woverloaded-virtual
        -Wno-missing-field-initializers)
endfunction()
