# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
#
# CPack's External generator runs this script once the install tree is
# staged in CPACK_TEMPORARY_DIRECTORY, the same tree the NSIS installer and
# the zip are made of. It fills Tolvik.wxs.in with that tree and builds
# Tolvik-<version>-win64.msi with wixl (Debian's wixl), then adds to the
# tables, with msibuild (msitools), what wixl's WiX has no words for.
#
# `cpack -G External -R <version>` makes the same package for another
# version (scripts/windows.sh tests an upgrade so).

set(stage "${CPACK_TEMPORARY_DIRECTORY}")
set(work "${CPACK_TOPLEVEL_DIRECTORY}")
set(version "${CPACK_PACKAGE_VERSION}")
set(upgrade_code "${CPACK_TOLVIK_MSI_UPGRADE_CODE}")
if(NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "The MSI's version must read major.minor.patch, not \"${version}\"")
endif()

find_program(TOLVIK_WIXL wixl)
find_program(TOLVIK_MSIBUILD msibuild)
find_program(TOLVIK_MSIINFO msiinfo)
if(NOT TOLVIK_WIXL OR NOT TOLVIK_MSIBUILD OR NOT TOLVIK_MSIINFO)
    message(FATAL_ERROR "The MSI needs wixl and msitools (apt-get install wixl msitools)")
endif()

# The ProductCode follows from the version, so that each version has its own
# and a package of the same version built again has the same one. Component
# codes follow from the file's place, the same in every version.
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${version}" TYPE SHA1 UPPER)
function(component_guid var name)
    string(UUID guid NAMESPACE ${upgrade_code} NAME "component ${name}" TYPE SHA1 UPPER)
    set(${var} ${guid} PARENT_SCOPE)
endfunction()

function(xml_escape var text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# An identifier of the tables for a path under the install folder; the
# longest the tables take is 72 characters.
set(used_ids "")
function(table_id var prefix path)
    string(MAKE_C_IDENTIFIER "${path}" id)
    set(id "${prefix}${id}")
    string(LENGTH "${id}" length)
    if(length GREATER 72)
        string(MD5 hash "${path}")
        set(id "${prefix}${hash}")
    endif()
    if(id IN_LIST used_ids)
        message(FATAL_ERROR "Two files of the install tree give the identifier ${id}")
    endif()
    set(used_ids ${used_ids} ${id} PARENT_SCOPE)
    set(${var} ${id} PARENT_SCOPE)
endfunction()

# The install tree, one component for each file with the file as its key path.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(SORT files)
if(NOT files)
    message(FATAL_ERROR "Nothing is staged in ${stage}")
endif()
# wixl takes the files' paths relative to the folder it runs in, ${work}.
file(RELATIVE_PATH staged "${work}" "${stage}")
set(folders "")
foreach(file ${files})
    get_filename_component(folder "${file}" DIRECTORY)
    while(folder AND NOT folder IN_LIST folders)
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(SORT folders)

set(tree "")
set(refs "")
# Writes the files of a folder and its subfolders, nested as the tree is.
function(emit_folder folder indent)
    foreach(file ${files})
        get_filename_component(parent "${file}" DIRECTORY)
        if(NOT parent STREQUAL folder)
            continue()
        endif()
        get_filename_component(name "${file}" NAME)
        table_id(file_id "f_" "${file}")
        table_id(component_id "c_" "${file}")
        component_guid(guid "${file}")
        xml_escape(name "${name}")
        xml_escape(source "${staged}/${file}")
        string(APPEND tree "${indent}<Component Id=\"${component_id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
            "${indent}  <File Id=\"${file_id}\" Name=\"${name}\" Source=\"${source}\" KeyPath=\"yes\"/>\n"
            "${indent}</Component>\n")
        string(APPEND refs "      <ComponentRef Id=\"${component_id}\"/>\n")
    endforeach()
    foreach(sub ${folders})
        get_filename_component(parent "${sub}" DIRECTORY)
        if(NOT parent STREQUAL folder)
            continue()
        endif()
        get_filename_component(name "${sub}" NAME)
        table_id(folder_id "d_" "${sub}")
        xml_escape(name "${name}")
        string(APPEND tree "${indent}<Directory Id=\"${folder_id}\" Name=\"${name}\">\n")
        emit_folder("${sub}" "${indent}  ")
        string(APPEND tree "${indent}</Directory>\n")
    endforeach()
    set(tree "${tree}" PARENT_SCOPE)
    set(refs "${refs}" PARENT_SCOPE)
    set(used_ids ${used_ids} PARENT_SCOPE)
endfunction()
emit_folder("" "          ")
string(REGEX REPLACE "\n$" "" TOLVIK_MSI_TREE "${tree}")
string(REGEX REPLACE "\n$" "" TOLVIK_MSI_COMPONENT_REFS "${refs}")

set(program "${CPACK_TOLVIK_PROGRAM}")
if(NOT "${program}" IN_LIST files)
    message(FATAL_ERROR "The program ${program} is not in the install tree")
endif()
set(TOLVIK_MSI_PROGRAM "${program}")
set(TOLVIK_MSI_KEY "Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")

# The Start-menu shortcuts ("name|arguments").
set(shortcuts "")
set(index 0)
foreach(entry ${CPACK_TOLVIK_SHORTCUTS})
    if(NOT entry MATCHES "^([^|]+)\\|(.*)$")
        message(FATAL_ERROR "A shortcut reads \"name|arguments\", not \"${entry}\"")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(arguments "${CMAKE_MATCH_2}")
    math(EXPR index "${index} + 1")
    xml_escape(name "${name}")
    set(line "            <Shortcut Id=\"StartMenuShortcut${index}\" Name=\"${name}\" Target=\"[INSTALLDIR]${program}\"")
    if(arguments)
        xml_escape(arguments "${arguments}")
        string(APPEND line " Arguments=\"${arguments}\"")
    endif()
    string(APPEND shortcuts "${line} WorkingDirectory=\"INSTALLDIR\"/>\n")
endforeach()
string(REGEX REPLACE "\n$" "" TOLVIK_MSI_SHORTCUTS "${shortcuts}")

# The file types ("extension|ProgID|MIME type|name"), registered for the
# whole computer as the NSIS installer registers them.
set(types "")
set(removed_keys "${TOLVIK_MSI_KEY}")
foreach(entry ${CPACK_TOLVIK_FILE_TYPES})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 extension)
    list(GET entry 1 progid)
    list(GET entry 2 mime)
    list(GET entry 3 name)
    set(classes "Software\\Classes")
    string(APPEND types
        "            <RegistryValue Root=\"HKLM\" Key=\"${classes}\\.${extension}\" Type=\"string\" Value=\"${progid}\"/>\n"
        "            <RegistryValue Root=\"HKLM\" Key=\"${classes}\\.${extension}\" Name=\"Content Type\" Type=\"string\" Value=\"${mime}\"/>\n"
        "            <RegistryValue Root=\"HKLM\" Key=\"${classes}\\${progid}\" Type=\"string\" Value=\"${name}\"/>\n"
        "            <RegistryValue Root=\"HKLM\" Key=\"${classes}\\${progid}\\DefaultIcon\" Type=\"string\" Value=\"[INSTALLDIR]${program},0\"/>\n"
        "            <RegistryValue Root=\"HKLM\" Key=\"${classes}\\${progid}\\shell\\open\\command\" Type=\"string\" Value=\"&quot;[INSTALLDIR]${program}&quot; &quot;%1&quot;\"/>\n")
    list(APPEND removed_keys "${classes}\\${progid}")
endforeach()
string(REGEX REPLACE "\n$" "" TOLVIK_MSI_FILE_TYPES "${types}")

set(TOLVIK_MSI_PRODUCT_CODE ${product_code})
component_guid(TOLVIK_MSI_REGISTRATION_GUID "registration")
component_guid(TOLVIK_MSI_START_MENU_GUID "start menu")
component_guid(TOLVIK_MSI_DESKTOP_GUID "desktop")
file(COPY_FILE "${CPACK_TOLVIK_ICON_FILE}" "${work}/Tolvik.ico")
# Everything else the template takes, as XML text.
foreach(var CPACK_PACKAGE_NAME CPACK_PACKAGE_VERSION CPACK_PACKAGE_VENDOR
        CPACK_PACKAGE_DESCRIPTION_SUMMARY CPACK_PACKAGE_HOMEPAGE_URL CPACK_NSIS_CONTACT
        CPACK_PACKAGE_INSTALL_DIRECTORY CPACK_TOLVIK_LICENSE_URL
        TOLVIK_MSI_KEY TOLVIK_MSI_PROGRAM)
    xml_escape(${var} "${${var}}")
endforeach()
set(wxs "${work}/Tolvik.wxs")
configure_file("${CPACK_TOLVIK_WXS_TEMPLATE}" "${wxs}" @ONLY)

set(msi "${work}/${CPACK_PACKAGE_FILE_NAME}.msi")
file(REMOVE "${msi}")
# wixl's library writes the tables' strings in the code page of the language
# named here (Windows-1251, for the Ukrainian and the dash of a shortcut's
# name); without it they would be Windows-1252, which has no Cyrillic.
set(ENV{WINDOWS_LANGUAGE} uk)
execute_process(COMMAND "${TOLVIK_WIXL}" --arch x64 --output "${msi}" "${wxs}"
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed ERROR_VARIABLE errors)
# wixl only warns of what it does not know, and leaves it out.
if(failed OR errors MATCHES "WARNING|CRITICAL|ERROR")
    message(FATAL_ERROR "wixl could not build ${msi} from ${wxs}:\n${errors}")
endif()

# msibuild runs one step at a time: an SQL query on the tables (which may
# hold semicolons, hence one argument) or a table to import.
function(msibuild option argument)
    execute_process(COMMAND "${TOLVIK_MSIBUILD}" "${msi}" ${option} "${argument}"
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(failed OR errors)
        message(FATAL_ERROR "msibuild ${option} ${argument} failed on ${msi}:\n${output}${errors}")
    endif()
endfunction()

# The database's code page, which wixl leaves neutral (read as the
# computer's own code page): Windows-1251.
file(WRITE "${work}/_ForceCodepage.idt" "\r\n\r\n1251\t_ForceCodepage\r\n")
msibuild(-i "${work}/_ForceCodepage.idt")
# The desktop shortcut only when asked for, and removed with the rest
# whatever DESKTOPSHORTCUT says then (wine's Windows Installer leaves a
# component whose condition is false alone, even when removing).
msibuild(-q "UPDATE `Component` SET `Condition` = 'DESKTOPSHORTCUT = \"1\" OR REMOVE = \"ALL\"' WHERE `Component` = 'Desktop'")
# The program's own key and its ProgIDs go whole when it is removed.
set(index 0)
foreach(key ${removed_keys})
    math(EXPR index "${index} + 1")
    msibuild(-q "INSERT INTO `Registry` (`Registry`, `Root`, `Key`, `Name`, `Component_`) VALUES ('RemovedKey${index}', 2, '${key}', '-', 'Registration')")
endforeach()
# The properties an administrator sets on the command line or in a
# transform reach the part of the installation that runs elevated (under
# group policy, all of it) only when declared secure.
execute_process(COMMAND "${TOLVIK_MSIINFO}" export "${msi}" Property OUTPUT_VARIABLE properties
    RESULT_VARIABLE failed)
if(failed OR NOT properties MATCHES "\nSecureCustomProperties\t([^\r\n]*)")
    message(FATAL_ERROR "No SecureCustomProperties in ${msi}")
endif()
msibuild(-q "UPDATE `Property` SET `Value` = 'INSTALLDIR;DESKTOPSHORTCUT;${CMAKE_MATCH_1}' WHERE `Property` = 'SecureCustomProperties'")

set(CPACK_EXTERNAL_BUILT_PACKAGES "${msi}")
message(STATUS "MSI ${msi}: ProductCode {${product_code}}, UpgradeCode {${upgrade_code}}")
