# Run by cmake --install (and CPack): writes the manual pages and the desktop
# entry with the paths of this installation, then installs them. The
# variables KALVIX_* are set by the install code just before; the prefix is
# the one of this run. DESTDIR is honoured by file(INSTALL).

# A folder of the installation: relative ones under the prefix.
function(kalvix_complet variable dossier)
    if(IS_ABSOLUTE "${dossier}")
        set(${variable} "${dossier}" PARENT_SCOPE)
    else()
        set(${variable} "${CMAKE_INSTALL_PREFIX}/${dossier}" PARENT_SCOPE)
    endif()
endfunction()

kalvix_complet(KALVIX_DOSSIER_DONNEES "${KALVIX_DATADIR}/kalvix")
kalvix_complet(KALVIX_DOSSIER_FENETRE_COMPLET "${KALVIX_LIBEXECDIR}/kalvix")
kalvix_complet(dossier_applications "${KALVIX_DATADIR}/applications")
kalvix_complet(dossier_man "${KALVIX_MANDIR}")
set(KALVIX_FENETRE_INSTALLE "${KALVIX_DOSSIER_FENETRE_COMPLET}/kalvix-fenetre")

file(MAKE_DIRECTORY "${KALVIX_TRAVAIL_PAQUET}/man/en" "${KALVIX_TRAVAIL_PAQUET}/man/fr")

configure_file("${KALVIX_SOURCE_PAQUET}/${KALVIX_ID}.desktop.in"
    "${KALVIX_TRAVAIL_PAQUET}/${KALVIX_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${dossier_applications}" TYPE FILE
    FILES "${KALVIX_TRAVAIL_PAQUET}/${KALVIX_ID}.desktop")

# English as the default page, French under man/fr; compressed without a
# time stamp, so that two installations give the same bytes.
foreach(langue en fr)
    set(page "${KALVIX_TRAVAIL_PAQUET}/man/${langue}/kalvix.1")
    configure_file("${KALVIX_SOURCE_PAQUET}/man/${langue}/kalvix.1" "${page}" @ONLY)
    file(READ "${page}" texte)
    if(texte MATCHES "@[A-Za-z_]+@")
        message(FATAL_ERROR "${page}: ${CMAKE_MATCH_0} left unreplaced")
    endif()
    execute_process(COMMAND gzip -9nf -k "${page}" RESULT_VARIABLE statut)
    if(NOT statut EQUAL 0)
        message(FATAL_ERROR "gzip ${page}: ${statut}")
    endif()
    if(langue STREQUAL "en")
        set(destination "${dossier_man}/man1")
    else()
        set(destination "${dossier_man}/${langue}/man1")
    endif()
    file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${page}.gz")
endforeach()
