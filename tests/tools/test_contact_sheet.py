"""Run with: /usr/bin/python3 -m unittest discover -s tests/tools"""

import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "contact-sheet"


class Options(unittest.TestCase):
    def run_with(self, option):
        """Runs the script on a build folder whose playthroughs only note that they were started."""
        with tempfile.TemporaryDirectory() as build:
            started = Path(build) / "started"
            tests = Path(build) / "playthrough_tests"
            tests.write_text(f"#!/bin/sh\ntouch {started}\n")
            tests.chmod(0o755)
            result = subprocess.run([SCRIPT, option, build], capture_output=True, text=True, timeout=60)
            return result, started.exists()

    def test_asking_for_help_prints_the_usage_and_plays_nothing(self):
        for option in ("-h", "--help"):
            with self.subTest(option):
                result, played = self.run_with(option)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout.startswith("Usage: tools/contact-sheet [--size WIDTHxHEIGHT] NAME"))
                self.assertFalse(played)

    def test_an_unknown_option_is_refused_rather_than_taken_for_a_name(self):
        result, played = self.run_with("--shots")
        self.assertEqual(result.returncode, 2)
        self.assertIn("Usage:", result.stderr)
        self.assertFalse(played)


if __name__ == "__main__":
    unittest.main()
