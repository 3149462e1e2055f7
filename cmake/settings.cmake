# The build settings, and where the game finds its files. All of them end up in "settings.h".

set(QUORVANE_RECORD_KEY "UXVvcnZhbmVSZWNvcmRzIQ==" CACHE STRING "Key text of the records: 24 characters")
set(QUORVANE_SERVER_HOST "" CACHE STRING "Host of the game server; empty starts a local one")
option(QUORVANE_DEVELOPMENT "Show the test panels and grant advert rewards at once" OFF)

# What the store and its advert network issue. The local stand-ins accept these placeholders.
set(QUORVANE_STORE_CLIENT_ID "placeholder0000000" CACHE STRING "Client ID at the store")
set(QUORVANE_STORE_CLIENT_TOKEN "placeholder00000000000000000000000000000" CACHE STRING "Client token at the store")
set(QUORVANE_ADVERT_MEDIA_ID 1000000 CACHE STRING "Number of the game at the advert network")
set(QUORVANE_ADVERT_MEDIA_KEY "placeholder00000000000000000000000000000000000000000000000000000"
    CACHE STRING "Key of the game at the advert network")
set(QUORVANE_ADVERT_SPACE_ID 1000001 CACHE STRING "Number of the rewarded-video slot")

string(LENGTH "${QUORVANE_RECORD_KEY}" key_length)
if(NOT key_length EQUAL 24 OR NOT QUORVANE_RECORD_KEY MATCHES "^[A-Za-z0-9+/]+==$")
    message(FATAL_ERROR "QUORVANE_RECORD_KEY must be 22 Base64 characters followed by ==")
endif()

find_file(QUORVANE_TEXT_FONT LXGWWenKai-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/lxgw-wenkai TTF REQUIRED)
find_file(QUORVANE_NUMBER_FONT SmileySans-Oblique.ttf PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/smiley-sans TTF REQUIRED)

configure_file(cmake/settings.h.in generated/settings.h)
