# Writes SITE/sw.js from TEMPLATE, naming its cache after the contents of the
# site's files: a new build is a new cache. cmake -DSITE=... -DTEMPLATE=... -P
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js)
list(SORT site_files)
set(digests "")
foreach(file IN LISTS site_files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 NUMORA_SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
