# What a build tells the game. CMakePresets.json holds the development values of the secrets.

set(GLOWREACH_API_ENC "" CACHE STRING "Password of the room upload cipher: 30 printable ASCII characters")
set(GLOWREACH_RECORD_PASSWORD "" CACHE STRING "Password of the record cipher: 27 lower-case letters")
set(GLOWREACH_RECORD_SALT "" CACHE STRING "Salt of the record cipher: 13 printable ASCII characters")
set(GLOWREACH_SERVER_URL "" CACHE STRING "Game server address, ending in api/; empty runs a server inside the game")
set(GLOWREACH_ANDROID_STORE_URL "" CACHE STRING "The game's store page on Android")
set(GLOWREACH_IOS_STORE_URL "" CACHE STRING "The game's store page everywhere else")
set(GLOWREACH_ASSET_FOLDER "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Where the game finds its assets")

function(glowreach_require_form name characters length description)
    string(LENGTH "${${name}}" actual)
    if(NOT actual EQUAL length OR NOT "${${name}}" MATCHES "^${characters}+$")
        message(FATAL_ERROR "${name} must be ${length} ${description}")
    endif()
endfunction()

glowreach_require_form(GLOWREACH_API_ENC "[ -~]" 30 "printable ASCII characters")
glowreach_require_form(GLOWREACH_RECORD_PASSWORD "[a-z]" 27 "lower-case letters")
glowreach_require_form(GLOWREACH_RECORD_SALT "[ -~]" 13 "printable ASCII characters")
if(NOT GLOWREACH_SERVER_URL MATCHES "^(https?://.+/api/)?$")
    message(FATAL_ERROR "GLOWREACH_SERVER_URL must be empty or an address that ends in api/")
endif()

configure_file(src/platform/services/BuildSettings.cpp.in BuildSettings.cpp @ONLY)
