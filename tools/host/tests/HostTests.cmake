# The host program's command line: what it refuses, writing nothing, and its help.
set(host_expect ${CMAKE_CURRENT_SOURCE_DIR}/tests/expect.sh)
function(host_test name status stream pattern)
  add_test(NAME host.${name} COMMAND bash ${host_expect} $<TARGET_FILE:tovan-host> ${status} ${stream} ${pattern} ${ARGN})
  set_tests_properties(host.${name} PROPERTIES LABELS host)
endfunction()

host_test(Help 0 stdout "^usage: tovan-host .*FOLDER" -- --help)
host_test(Version 0 stdout "^tovan-host [0-9]+\\.[0-9]+" -- --version)
host_test(UnknownOption 2 stderr "unknown option '--bogus'" -- --bogus)
host_test(UnknownOptionBeforeHelp 2 stderr "^usage: tovan-host" -- -x --help)
host_test(NoFolder 2 stderr "no output FOLDER")
host_test(TwoFolders 2 stderr "one output FOLDER only" -- a b)
# Spelt out: a function's ARGN loses an empty argument.
add_test(NAME host.EmptyFolderName
         COMMAND bash ${host_expect} $<TARGET_FILE:tovan-host> 3 stderr "output folder is an empty name" -- "")
set_tests_properties(host.EmptyFolderName PROPERTIES LABELS host)
host_test(FolderUnderProc 3 stderr "cannot create the output folder '/proc/x'" -- /proc/x)
host_test(UnwritableFolder 3 stderr "cannot write into the output folder '/proc'" -- /proc)
host_test(FolderIsAFile 3 stderr "output folder 'plain' is not a folder" file=plain -- plain)
host_test(FolderBelowAFile 3 stderr "cannot create the output folder 'plain/out'" file=plain -- plain/out)
host_test(ResourceDataMissing 4 stderr "resource data TovanDuzozEvadRes.res is missing.*looked in '.*/lib' \\(beside the library\\)"
          dir=out alone -- out)
host_test(ResourceDirWithoutData 4 stderr "TOVAN_RESOURCE_DIR names '.*/nores', which holds no readable TovanDuzozEvadRes.res"
          dir=out resource-dir=empty -- out)
host_test(ResourceFileEmpty 4 stderr "the resource data did not load: '.*/res/TovanDuzozEvadRes.res' holds no resource entries"
          dir=out resource-file=empty -- out)
host_test(ResourceFileBadLine 4 stderr "the resource data did not load: .*/res/TovanDuzozEvadRes.res:3: not a resource entry: 'x1.tbad'"
          dir=out resource-file=bad -- out)
host_test(NemboDirMissing 4 stderr "TOVAN_NEMBO_DIR names '.*/nonembo', which is not a folder" dir=out nembo-dir=missing -- out)
host_test(NemboDirWithoutSamples 4 stderr "TOVAN_NEMBO_DIR names '.*/nembo', which holds no with-trailer.nmb"
          dir=out nembo-dir=empty -- out)
host_test(ProjectToFullDisk 5 stderr "cannot save project 'out/project.tvp': disk full"
          dir=out full=out/project.tvp writes -- out)
host_test(BlockToFullDisk 5 stderr "out/LUMO_A-common.blk': disk full"
          dir=out full=out/LUMO_A-common.blk writes -- out)
host_test(MainRoad 0 stdout "Saved out/sub/project.tvp and loaded it back: nothing changed, no document modified" writes -- out/sub)
host_test(RivoRoad 0 stdout "Saved out/rivo-project.tvp and loaded it back: nothing changed, no document modified" writes -- out)
host_test(AxisGroupVerifyNamesItsGroups 0 stdout "\\| Module MOTION_G:Axis group  3, PLC" writes -- out)
host_test(AxisGroupRoad 0 stdout "Saved out/axisgroup-project.tvp and loaded it back: nothing changed, no document modified" writes -- out)
host_test(Simulations 0 stdout "Drew the arc from \\(0, 0\\) to \\(10, 0\\) through \\(5, 5\\) on the circular tab: 315 points, drawn in out/circle.svg" writes -- out)
host_test(AxisRoad 0 stdout "Saved out/axis-project.tvp and loaded it back: nothing changed, no document modified" writes -- out)
host_test(MotionRoad 0 stdout "Saved out/motion-project.tvp and loaded it back: nothing changed, no document modified" writes -- out)
host_test(AxisDriveSwap 0 stdout "Swapped the drives of axes 2 and 6: their data swapped, every other axis unchanged" writes -- out)
host_test(AxisWindows 0 stdout "Opened the basic view \\(8 axes, starting at row 2 of axis 1\\), the common view \\(14 rows\\) and axis 1.s positioning view: each grid fills its form" writes -- out)
host_test(MotionWindows 0 stdout "the position view \\(6400 rows\\): each grid fills its form" writes -- out)
host_test(MotionWindowEdits 0 stdout "into position 2: each stored" writes -- out)
host_test(MotionPrint 0 stdout "Printed page 1 of 4 of MOTION_A's basic parameters: [0-9]+ texts, written to out/MOTION_A-basic-page1.txt" writes -- out)
# The help names every road the host runs and, as patterns, every file it writes, and each of its
# patterns names a file written.
add_test(NAME host.HelpNamesEveryRoadAndFile
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/help-names-files.sh $<TARGET_FILE:tovan-host>)
set_tests_properties(host.HelpNamesEveryRoadAndFile PROPERTIES LABELS host)
