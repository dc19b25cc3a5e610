#!/usr/bin/env python3
"""Sorts the tests of a CTest JUnit file (ctest --output-junit) for scripts/test.

    leak_checker_crashes.py crashed FILE   failed tests whose only trouble is the leak checker's
                                           crash at exit: its fatal error, and no failed check
    leak_checker_crashes.py others FILE    every other failed test
    leak_checker_crashes.py passed FILE    tests that passed

One name a line."""
import sys
import xml.etree.ElementTree as ElementTree

LEAK_CHECKER_CRASH = "LeakSanitizer has encountered a fatal error"
FAILED_CHECK = "[  FAILED  ]"


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("crashed", "others", "passed"):
        sys.exit(__doc__)
    kind, path = sys.argv[1], sys.argv[2]
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        failed = case.get("status") == "fail"
        output = case.findtext("system-out") or ""
        crashed = failed and LEAK_CHECKER_CRASH in output and FAILED_CHECK not in output
        if (kind == "crashed" and crashed) or (kind == "others" and failed and not crashed) or (
            kind == "passed" and case.get("status") == "run"
        ):
            print(case.get("name"))


if __name__ == "__main__":
    main()
