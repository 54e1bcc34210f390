"""Runs one desktop test, or lists them (--list), for ctest.

The exit status is 0 when the test passed, 1 when it failed and 77 (ctest's
skip) when it was skipped because no X server can start here; the reason is
printed.
"""

import sys
import unittest


def tests(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from tests(item)
        else:
            yield item


def main():
    loader = unittest.TestLoader()
    if sys.argv[1:] == ["--list"]:
        found = loader.discover(".", pattern="test_*.py")
        for test in tests(found):
            print(test.id())
        return 0
    suite = loader.loadTestsFromNames(sys.argv[1:])
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    if result.testsRun > 0 and len(result.skipped) == result.testsRun:
        for _, reason in result.skipped:
            print("skipped:", reason)
        return 77
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
