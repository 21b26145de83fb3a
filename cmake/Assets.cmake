# The programs look for their assets beside themselves, and then in ../share/orvinal/assets. That
# folder holds the project's assets and, under Fonts/, each font by the name that a text asks for.
set(ORVINAL_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(installedAssets share/orvinal/assets)

find_path(DOSIS_FOLDER Dosis-SemiBold.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/dosis dosis OTF REQUIRED)
find_file(DOSIS_LICENCE NAMES copyright OFL.txt PATHS /usr/share/doc/fonts-dosis ${DOSIS_FOLDER}
          NO_DEFAULT_PATH REQUIRED)

file(REMOVE_RECURSE ${ORVINAL_ASSETS})
file(MAKE_DIRECTORY ${ORVINAL_ASSETS}/Fonts)
file(COPY_FILE ${DOSIS_FOLDER}/Dosis-SemiBold.otf ${ORVINAL_ASSETS}/Fonts/AlphaMaleModern.otf)
file(COPY_FILE ${DOSIS_FOLDER}/Dosis-Medium.otf ${ORVINAL_ASSETS}/Fonts/system.otf)
file(COPY_FILE ${DOSIS_FOLDER}/Dosis-Bold.otf ${ORVINAL_ASSETS}/Fonts/system-bold.otf)
file(COPY_FILE ${DOSIS_LICENCE} ${ORVINAL_ASSETS}/Fonts/LICENCE.txt)

# Links, so that a picture which is rendered again shows without a build.
file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(entry IN LISTS entries)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${ORVINAL_ASSETS}/${entry} SYMBOLIC)
endforeach()

install(DIRECTORY assets/ ${ORVINAL_ASSETS}/Fonts DESTINATION ${installedAssets})
