# Puts the page together (skyline_web_app): the program, the page's own files and the web app's
# assets, into PAGE, which holds nothing else. The build's version is a hash of the files' contents:
# it names the service worker's cache and goes on every URL of the program the page asks for, so a
# browser never mixes the files of two builds, and a new build reaches a player on the next start.
#   cmake -DPAGE=DIR -DPROGRAM=DIR -DASSETS=DIR -DSOURCES=app/web -P SkylineWebPage.cmake
cmake_minimum_required(VERSION 3.25)

set(program_files skyline.js skyline.wasm skyline.data)
set(asset_files manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png
                favicon.png)

# Readable by whatever web server serves them (the painted files come from a private temporary file).
set(readable FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE_RECURSE ${PAGE})
file(MAKE_DIRECTORY ${PAGE})
foreach(name IN LISTS program_files)
    file(COPY ${PROGRAM}/${name} DESTINATION ${PAGE} ${readable})
endforeach()
foreach(name IN LISTS asset_files)
    file(COPY ${ASSETS}/${name} DESTINATION ${PAGE} ${readable})
endforeach()
file(COPY ${SOURCES}/page.js DESTINATION ${PAGE} ${readable})

set(digest "")
foreach(file IN LISTS program_files asset_files)
    file(SHA256 ${PAGE}/${file} hash)
    string(APPEND digest "${file} ${hash}\n")
endforeach()
foreach(file page.js index.html sw.js)
    file(SHA256 ${SOURCES}/${file} hash)
    string(APPEND digest "${file} ${hash}\n")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING ${version} 0 16 BUILD)

# The page's colour and words are the manifest's, which the game's content wrote.
file(READ ${PAGE}/manifest.webmanifest manifest)
string(JSON THEME_COLOR GET "${manifest}" theme_color)
string(JSON DESCRIPTION GET "${manifest}" description)

# What the loading line counts up to: the bytes of the two big downloads.
file(SIZE ${PAGE}/skyline.wasm wasm_bytes)
file(SIZE ${PAGE}/skyline.data data_bytes)
set(DOWNLOAD_SIZES "{&quot;skyline.wasm&quot;:${wasm_bytes},&quot;skyline.data&quot;:${data_bytes}}")

# What the service worker keeps: the page at its own address, the program at the versioned ones.
set(CACHED_FILES "'./'")
foreach(file page.js skyline.js skyline.wasm skyline.data)
    string(APPEND CACHED_FILES ", '${file}?v=${BUILD}'")
endforeach()
foreach(file IN LISTS asset_files)
    string(APPEND CACHED_FILES ", '${file}'")
endforeach()

configure_file(${SOURCES}/index.html ${PAGE}/index.html @ONLY)
configure_file(${SOURCES}/sw.js ${PAGE}/sw.js @ONLY)
