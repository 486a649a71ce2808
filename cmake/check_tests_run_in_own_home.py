#!/usr/bin/env python3
"""Fails when a test registered with ctest would run without its own home:
its command must start with the launcher (run-test-in-own-home.sh), and no
ENVIRONMENT property may set the folders it makes.

    check_tests_run_in_own_home.py CTEST BUILD_DIR LAUNCHER"""
import json
import subprocess
import sys

OWN_FOLDERS = ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
               "XDG_RUNTIME_DIR", "TMPDIR")


def main():
    ctest, build_dir, launcher = sys.argv[1:4]
    listing = subprocess.run([ctest, "--show-only=json-v1", "--test-dir", build_dir],
                             check=True, capture_output=True, text=True)
    tests = json.loads(listing.stdout)["tests"]
    bad = []
    for test in tests:
        command = test.get("command", [])
        if command[:1] != [launcher]:
            bad.append(f"{test['name']}: runs {command[:1]}")
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                for setting in prop["value"]:
                    if setting.split("=", 1)[0] in OWN_FOLDERS:
                        bad.append(f"{test['name']}: sets {setting}")
    for line in bad:
        print("not in its own home:", line)
    print(f"{len(tests)} tests, {len(bad)} outside their own home")
    return 1 if bad or not tests else 0


if __name__ == "__main__":
    sys.exit(main())
