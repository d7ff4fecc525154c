# MOXIAN_SANITIZE applies to everything built, so third-party templates we instantiate are covered.
if(MOXIAN_SANITIZE)
    add_compile_options(-fsanitize=${MOXIAN_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${MOXIAN_SANITIZE})
endif()
