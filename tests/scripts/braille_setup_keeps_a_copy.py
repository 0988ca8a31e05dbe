#!/usr/bin/python3
"""Runs torvenka-braille-setup in a scratch home, as a player would, and
checks what it leaves: Orca's settings for the game with the braille set-up
in them and the player's own settings kept, the game's Orca script (a
player's own set aside and put back), a copy of the file as it was
that a second run never overwrites, and --undo bringing back that very file
(or no file, if there was none). A refused command changes nothing.

usage: braille_setup_keeps_a_copy.py SETUP_COMMAND
"""
import json
import os
import subprocess
import sys
import tempfile

# A player's own settings for the game, as Orca wrote them (two-space
# indents, a pronunciation, another profile): the copy and the undo must
# give back these very bytes.
PLAYERS_OWN = """{
  "profiles": {
    "default": {
      "general": {"enableBrailleContext": true, "brailleContractionTable": "", "speechServerFactory": "speechdispatcherfactory"},
      "pronunciations": {"岸": ["岸", "きし"]},
      "keybindings": {}
    },
    "quiet": {"general": {"enableSpeech": false}}
  }
}
"""
OWN_SCRIPT = "# a player's own Orca script for the game\nfrom orca.scripts.toolkits.Qt.script import Script\n"
SIX_DOT = "torvenka-ja.utb"
KANTENJI = "unicode.dis,ja-kantenji.utb"

# name | the settings file before | the runs, each with its options | the table
# after the runs | where Orca's folder is (XDG_DATA_HOME set, or the home's)
ROWS = [
    ("a first set-up with no settings before is undone to no file", None, [[]], SIX_DOT, "home"),
    ("a set-up over the player's own settings keeps them, and is undone to the very file",
     PLAYERS_OWN, [[]], SIX_DOT, "home"),
    ("a second run of the same set-up keeps the first copy", PLAYERS_OWN, [[], []], SIX_DOT, "home"),
    ("Kantenji after the six-dot set-up keeps the copy from before either",
     PLAYERS_OWN, [[], ["--kantenji"]], KANTENJI, "home"),
    ("Kantenji alone from no settings is undone to no file", None, [["--kantenji"]], KANTENJI, "home"),
    ("Orca's folder follows XDG_DATA_HOME, as Orca's own does", PLAYERS_OWN, [[]], SIX_DOT, "xdg"),
]

# name | the settings file before | the options | what the refusal says
REFUSALS = [
    ("an undo with nothing set up is refused", PLAYERS_OWN, ["--undo"], "nothing to undo"),
    ("an unknown option is refused", PLAYERS_OWN, ["--contracted"], "usage:"),
    ("two options at once are refused", None, ["--kantenji", "--undo"], "usage:"),
]

failures = []


def check(row, what, ok, detail=""):
    if not ok:
        failures.append(f"{row}: {what}" + (f" ({detail})" if detail else ""))


def read(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


class Home:
    """A scratch home with Orca's folder where the command and Orca look."""

    def __init__(self, top, where):
        self.env = {k: v for k, v in os.environ.items() if k != "XDG_DATA_HOME"}
        self.env["HOME"] = os.path.join(top, "home")
        data = os.path.join(self.env["HOME"], ".local", "share")
        if where == "xdg":
            data = self.env["XDG_DATA_HOME"] = os.path.join(top, "data")
        self.settings = os.path.join(data, "orca", "app-settings", "torvenka.conf")
        self.copy = self.settings + ".before-braille-setup"
        self.script = os.path.join(data, "orca", "orca-scripts", "torvenka.py")

    def put(self, text, script=None):
        for path, what in ((self.settings, text), (self.script, script)):
            if what is not None:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(what)

    def run(self, setup, options):
        return subprocess.run([setup] + options, env=self.env, capture_output=True, text=True, timeout=30)

    def files(self):
        """Every file below the scratch home and data folders, with its text."""
        found = {}
        for top in {self.env["HOME"], self.env.get("XDG_DATA_HOME", self.env["HOME"])}:
            for folder, _, names in os.walk(top):
                for name in names:
                    found[os.path.join(folder, name)] = read(os.path.join(folder, name))
        return found


def check_script(row, home):
    """The game's Orca script: Python that Orca can load, which writes a
    check box's state in words on the display."""
    text = read(home.script)
    if text is None:
        return check(row, f"no Orca script for the game at {home.script}", False)
    try:
        compile(text, home.script, "exec")
    except SyntaxError as e:
        return check(row, "the game's Orca script is not Python", False, e)
    check(row, "the script subclasses Orca's Qt script", "orca.scripts.toolkits.Qt" in text and "class Script(" in text)
    check(row, "the script names a check box's states in words",
          '["チェック なし", "チェック", "いちぶ チェック"]' in text, text)


def check_set_up(row, home, before, table):
    try:
        prefs = json.loads(read(home.settings) or "null")
        general = prefs["profiles"]["default"]["general"]
    except (ValueError, TypeError, KeyError) as e:
        return check(row, f"no general settings in {home.settings}", False, f"{e}: {read(home.settings)!r}")
    wanted = {"enableBraille": True, "enableContractedBraille": True,
              "enableBrailleContext": False, "flashIsPersistent": True,
              "brailleFlashTime": -1, "disableBrailleEOL": True,
              "enableBrailleWordWrap": True}
    got = {k: general.get(k) for k in wanted}
    check(row, "the braille settings", got == wanted, f"got {got}, wanted {wanted}")
    chosen = general.get("brailleContractionTable", "")
    if table == SIX_DOT:
        check(row, f"the table is the game's {SIX_DOT}, where it is",
              os.path.basename(chosen) == SIX_DOT and os.path.isabs(chosen) and os.path.isfile(chosen), chosen)
    else:
        check(row, f"the table is {table}", chosen == table, chosen)
    if before is not None:
        own = json.loads(before)["profiles"]
        check(row, "the player's pronunciation is kept",
              prefs["profiles"]["default"].get("pronunciations") == own["default"]["pronunciations"],
              prefs["profiles"]["default"].get("pronunciations"))
        check(row, "the player's own setting is kept",
              general.get("speechServerFactory") == "speechdispatcherfactory", general)
        check(row, "the player's other profile is kept", prefs["profiles"].get("quiet") == own["quiet"],
              prefs["profiles"].get("quiet"))
    kept = read(home.copy)
    if before is None:
        check(row, "the copy records that there was no file", kept is not None and json.loads(kept) is None, kept)
    else:
        check(row, "the copy is the file as it was, byte for byte", kept == before, kept)


def main(setup):
    for row, before, runs, table, where in ROWS:
        with tempfile.TemporaryDirectory() as top:
            home = Home(top, where)
            home.put(before)
            for options in runs:
                done = home.run(setup, options)
                check(row, f"{' '.join(['torvenka-braille-setup'] + options)} succeeds", done.returncode == 0,
                      done.stderr.strip())
            check_set_up(row, home, before, table)
            check_script(row, home)
            done = home.run(setup, ["--undo"])
            check(row, "--undo succeeds", done.returncode == 0, done.stderr.strip())
            check(row, "--undo brings back the file as it was", read(home.settings) == before, read(home.settings))
            check(row, "--undo takes the game's Orca script away", not os.path.exists(home.script))
            check(row, "--undo removes the copy", not os.path.exists(home.copy))
            done = home.run(setup, ["--undo"])
            check(row, "a second --undo is refused", done.returncode != 0 and "nothing to undo" in done.stderr,
                  done.stderr.strip())
    # A script of the player's own for the game is set aside while the
    # game's is in place, and back after --undo.
    row = "a player's own Orca script for the game is kept and put back"
    with tempfile.TemporaryDirectory() as top:
        home = Home(top, "home")
        home.put(PLAYERS_OWN, OWN_SCRIPT)
        for options in ([], []):
            done = home.run(setup, options)
            check(row, "torvenka-braille-setup succeeds", done.returncode == 0, done.stderr.strip())
        check_script(row, home)
        check(row, "the player's script is kept beside it",
              read(home.script + ".before-braille-setup") == OWN_SCRIPT, read(home.script + ".before-braille-setup"))
        done = home.run(setup, ["--undo"])
        check(row, "--undo succeeds", done.returncode == 0, done.stderr.strip())
        check(row, "--undo puts the player's script back", read(home.script) == OWN_SCRIPT, read(home.script))
        check(row, "--undo removes the script's copy", not os.path.exists(home.script + ".before-braille-setup"))
    for row, before, options, says in REFUSALS:
        with tempfile.TemporaryDirectory() as top:
            home = Home(top, "home")
            home.put(before)
            files = home.files()
            done = home.run(setup, options)
            check(row, f"{' '.join(options)} fails saying \"{says}\"",
                  done.returncode != 0 and says in done.stderr, f"status {done.returncode}: {done.stderr.strip()}")
            check(row, "nothing changes", home.files() == files, home.files())
    if failures:
        sys.exit("FAIL: " + "\nFAIL: ".join(failures))
    print(f"ok: {len(ROWS)} set-ups and undos, a player's own script kept, {len(REFUSALS)} refusals")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
