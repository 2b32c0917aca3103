#!/usr/bin/env python3
"""The runner's roads end to end against a development server this script starts.

  road_runs.py BIN reaches SCRIPT END_TEXT [LINE...]
                                            -- the road exits 0, says it reached its end and logged
                                               each LINE (a fragment of a log line) on the way
  road_runs.py BIN same-twice SCRIPT        -- two runs, same seed and frame time: the same log once the
                                               wall-clock and server-clock marks are set aside, and the
                                               same request bodies
  road_runs.py BIN reboot                    -- the 'new' road, then the same device booted again on the same
                                               server ('rebooted'): it skips the tutorial for boss selection
  road_runs.py BIN silent-bundles           -- a bundle download the server takes and never answers ends the road
                                               with status 1 and a line naming it, within the download's time-out
  road_runs.py BIN refused                  -- a request the server refuses ends the road at once with a
                                               non-zero exit and a line naming the request and the stage
  road_runs.py BIN won-level CONTENT        -- the 'level' road on a copy of the content whose first level
                                               is won by surviving a few seconds: the level ends in victory,
                                               "level_complete" pays, the chests open, the success panel shows and the loot doubles
  road_runs.py BIN same-twice-won CONTENT   -- two runs of that road compare as same-twice does
  road_runs.py BIN cage-level CONTENT       -- the 'level' road on a copy whose won first level drops its shop
                                               booster for certain and names a minion in the single-player
                                               chests: the answer's cage opens first, then the two booster
                                               chests; every reward is revealed, the success grid shows
                                               them and the double loot is charged once
  road_runs.py BIN lost-replay CONTENT      -- the 'replay' road on the lost-level copy: the defeat panel reports
                                               the loss, its retry answers the lucky-charm popup, sends
                                               "replay_level" and the level starts again
  road_runs.py BIN lost-level CONTENT       -- the 'level' road on a copy whose first level is lost when a
                                               one-second countdown runs out: "level_failed" is answered, the
                                               defeat panel opens and the road exits non-zero naming the level
"""
import calendar
import json
import os
import shutil
import re
import subprocess
import sys
import tempfile
import time

MARK = re.compile(r"\{(wall|server) [^}]*\}")
# The shipped minigame levels (content/levels/swamp's Hammer Time, Explosion Barrels and Genius levels):
# won by their game, with no enemy to fell (the barrels' cannons and the rings take no blows).
MINIGAME_LEVELS = {"1107", "1108", "1109"}
# The evil boss's throne is won by the evil boss's fall: a hero it summoned may still stand then, and
# dies with its summoner only after the level has ended, so it is not counted as fallen.
SUMMONER_LEVELS = {"1105"}
# The server dates a road needs (UTC), as `make run` gives them: the shop road runs inside the lair's
# winter look and the Dragon's Crawl's window, the shop event road inside the shipped Spring Market,
# the levels, campaign and lair roads on a day of the event rotation's experience event (no gold event
# raises the lair road's sale), the pvp road inside the mode shop's soul-stone event, the returning and level
# roads on a day of the special shop, whose event raises neither a level's gold nor its experience.
SERVER_DATES = {"shop": "2027-02-07 12:30:00", "shopevent": "2027-03-08 12:30:00", "levels": "2026-12-30 12:30:00",
                "lair": "2026-12-30 12:30:00",
                "campaign": "2026-12-30 12:30:00", "pvp": "2027-02-14 12:30:00",
                "returning": "2026-12-26 12:30:00", "level": "2026-12-26 12:30:00"}
# The roads whose every level allocates nothing in its steady frames, checked where the build counts.
STEADY_ROADS = {"returning", "lair", "shop", "social"}
# Each road's frame cap, as `make run` gives it: the levels and campaign roads play several levels and have their own.
ROAD_FRAMES = {"levels": "60000", "campaign": "60000", "new": "60000"}


def start_server(bin_dir, db, faults, content=None, date=None):
    args = [os.path.join(bin_dir, "tyrantfall-devserver"), "--port", "0", "--db", db, "--seed-player", "--developer"]
    if date:
        target = calendar.timegm(time.strptime(date, "%Y-%m-%d %H:%M:%S"))
        args += ["--clock-offset", str(int(target - time.time()))]
    if content:
        args += ["--content", content]
    for fault in faults:
        args += ["--fault", fault]
    log = tempfile.TemporaryFile(mode="w+")
    server = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT)
    # The server's own line says it listens: it is waited for however long a busy machine makes the
    # start, until the server says it or ends.
    while True:
        log.seek(0)
        found = re.search(r"^listening on 127\.0\.0\.1:(\d+)$", log.read(), re.M)
        if found:
            return server, int(found.group(1))
        if server.poll() is not None:
            break
        time.sleep(0.05)
    server.kill()
    log.seek(0)
    sys.exit("the development server did not start:\n" + log.read())


def run(bin_dir, script, faults=(), seed="3", dt="0.02", content=None, front=None):
    """One run of the road against a fresh server; its exit status and standard output. `front`, given the
    server's port, puts a server of its own before it and returns that one's address and its stop."""
    with tempfile.TemporaryDirectory() as scratch:
        server, port = start_server(bin_dir, os.path.join(scratch, "devserver.db"), faults, content, SERVER_DATES.get(script))
        extra = ["--content", content] if content else []
        url, stop_front = front(port) if front else (f"http://127.0.0.1:{port}", lambda: None)
        try:
            client = subprocess.run(
                [os.path.join(bin_dir, "tyrantfall"), "--server", url, "--script", script,
                 "--seed", seed, "--dt", dt, "--frames", ROAD_FRAMES.get(script, "20000")] + extra,
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        finally:
            stop_front()
            server.terminate()
            server.wait()
    return client.returncode, client.stdout, client.stderr


def reboot(bin_dir):
    """The new road's device, booted again against the server that recorded its tutorial."""
    with tempfile.TemporaryDirectory() as scratch:
        server, port = start_server(bin_dir, os.path.join(scratch, "devserver.db"), ())
        outputs = []
        try:
            for script in ("new", "rebooted"):
                client = subprocess.run(
                    [os.path.join(bin_dir, "tyrantfall"), "--server", f"http://127.0.0.1:{port}", "--script", script,
                     "--seed", "3", "--dt", "0.02", "--frames", ROAD_FRAMES.get(script, "20000")],
                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                outputs.append(client)
                if client.returncode != 0:
                    fail(f"the '{script}' road exited {client.returncode}", client.stdout, client.stderr)
        finally:
            server.terminate()
            server.wait()
    first, second = outputs
    if "request: answered api/player/finish_initial_tutorial: status 200" not in first.stdout:
        fail("the new road did not record the tutorial", first.stdout, first.stderr)
    if "road: 'rebooted' reached its end: the device whose player finished the initial tutorial booted into boss selection" not in second.stdout:
        fail("the rebooted device did not boot into boss selection", second.stdout, second.stderr)
    if "InitialTutorialSceneState" in second.stdout:
        fail("the rebooted device opened the tutorial level again", second.stdout, second.stderr)
    print("the rebooted device skipped the finished tutorial")


def road_lines(output):
    """The road log and its summary, marks set aside."""
    return [MARK.sub("{}", line) for line in output.splitlines() if line.startswith("[frame") or line.startswith("  ")]


def fail(why, output, errors=""):
    sys.stdout.write(output)
    sys.stderr.write(errors[-4000:])
    sys.exit("FAILED: " + why)


def require(what, lines, output, errors):
    """Fails unless the output logged each line."""
    for line in lines:
        if line not in output:
            fail(f"{what} did not log '{line}'", output, errors)


def sent_once(what, path, output, errors):
    """Fails unless the request to path was sent exactly once."""
    sent = output.count(f" {path}, ")
    if sent != 1:
        fail(f"{what} was sent {sent} times", output, errors)


def run_on_copy(bin_dir, script, make_copy, content):
    """One run of the road on a scratch copy of the content that make_copy changes."""
    with tempfile.TemporaryDirectory() as scratch:
        return run(bin_dir, script, content=make_copy(content, scratch))


def reaches(bin_dir, script, end_text, lines):
    status, output, errors = run(bin_dir, script)
    if status != 0:
        fail(f"the '{script}' road exited {status}", output, errors)
    if f"road: '{script}' reached its end: {end_text}" not in output:
        fail(f"the '{script}' road did not say it reached its end with '{end_text}'", output, errors)
    for line in lines:
        if line not in output:
            fail(f"the '{script}' road did not log '{line}'", output, errors)
    if "FAILED" in output:
        fail("a failure line in a road that reached its end", output, errors)
    # Shipped content the game names but could not read, as a player's downloaded bundles hold it.
    unread = re.search(r".*CANNOT BE READ.*", output + errors)
    if unread:
        fail(f"a road read shipped content it could not find: {unread.group(0)}", output, errors)
    no_sort_keys(output, errors)
    no_steady_allocations(script, output, errors)
    # A won level's end line counts every enemy that came in as fallen, the last blow's included; a
    # ranked level (an id above 99999) is won by the boss's own fall, with its heroes still standing,
    # a minigame level by its game, with no enemy at all, and the evil boss's throne by the evil boss's
    # fall, its summoned heroes dying with it after the end.
    for level, spawned, killed in re.findall(r"ended level (\d+) in victory: (\d+) units spawned, (\d+) killed", output):
        if int(level) > 99999:
            continue
        if level in MINIGAME_LEVELS and spawned == killed == "0":
            continue
        if level in SUMMONER_LEVELS and 0 < int(killed) <= int(spawned):
            continue
        if spawned != killed or spawned == "0":
            fail(f"a won level's end line counts {killed} of {spawned} enemies killed", output, errors)
    print(f"'{script}' reached its end")


def no_steady_allocations(script, output, errors):
    """Where the build counts a level's allocations (a sanitized one with TF_ALLOCATION_STACKS set, as
    CTest runs the roads named in STEADY_ROADS), every level the road plays allocates nothing in its
    steady frames; the stacks the runner printed name where an allocation came from."""
    if script not in STEADY_ROADS or not os.environ.get("TF_ALLOCATION_STACKS"):
        return
    rows = re.findall(r"^  level allocations  (.*)$", output, re.M)
    if not rows:
        fail(f"the '{script}' road's summary has no level allocations row", output, errors)
    for row in rows:
        if not row.startswith("0.000 per steady frame (0 over "):
            fail(f"a level of the '{script}' road allocated in its steady frames: {row}", output, errors)


def no_sort_keys(output, errors):
    """Fails when a success grid line names a reward by its widget's sort key ("AAAAARubies",
    "M2147483646Mineral") rather than by what it is."""
    for grid in re.findall(r"success: the reward grid shows (.*)", output):
        if re.search(r"(^|, )(AA+[A-Z]|[BFIMP1]\d{9,})", grid):
            fail(f"the success grid names its rewards by their sort keys: {grid}", output, errors)


def content_whose_first_level(content, scratch, conditions):
    """A copy of the content whose first level has the given conditions."""
    copy = os.path.join(scratch, "content")
    shutil.copytree(content, copy)
    path = os.path.join(copy, "holder", "Locations.json")
    with open(path) as f:
        locations = json.load(f)
    locations[0]["Levels"][0]["LevelConditionsSerialized"] = [json.dumps(condition) for condition in conditions]
    with open(path, "w") as f:
        json.dump(locations, f)
    return copy


def won_content(content, scratch):
    """A copy of the content whose first level is won by surviving five seconds, for 300 gold and 120
    experience, so that the road reaches the level's end whatever the fight does."""
    return content_whose_first_level(content, scratch, [
        {"$type": "SurviveTimeCondition", "Id": 110103, "TimeToSurvive": 5, "Rewards": {"SoftCurrency": 300, "Xp": 120}}])


def lost_content(content, scratch):
    """A copy of the content whose first level is lost when a one-second countdown runs out, long
    before its heroes can all fall."""
    return content_whose_first_level(content, scratch, [
        {"$type": "KillAllHeroesAllSpawnPointsCondition", "Id": 110101, "Rewards": {"SoftCurrency": 300}},
        {"$type": "TimeoutCondition", "Id": 110104, "TimeToSurvive": 1, "CanOnlyFail": True, "EndLevelWhenFail": True}])


def cage_content(content, scratch):
    """The won-level copy whose first level also drops shop booster 2 for certain, costs 5 rubies to
    double, and whose single-player chests name the goblin archer (model 101) for it."""
    copy = won_content(content, scratch)
    path = os.path.join(copy, "holder", "Locations.json")
    with open(path) as f:
        locations = json.load(f)
    level = locations[0]["Levels"][0]
    level.update({"ShopBoosterToDrop": 2, "ChanceToDropShopBooster": 1.0, "DoubleLootPrice": 5})
    with open(path, "w") as f:
        json.dump(locations, f)
    path = os.path.join(copy, "holder", "BoosterCollection.json")
    with open(path) as f:
        boosters = json.load(f)
    boosters["ShopBoosters"].append({"Infos": {"Id": 2, "Name": "BoosterShopCommonName"}, "Tier": 1, "Rarity": 0,
                                     "ChestPrefabPath": "popups/openchest/Chest-Default"})
    with open(path, "w") as f:
        json.dump(boosters, f)
    path = os.path.join(copy, "bundles", "multiplayer", "scriptableobjects", "misc", "SinglePlayerChests.json")
    with open(path, "w") as f:
        json.dump({"Chests": [{"LevelId": level["Id"], "Minions": [{"ArchetypeId": 1, "ModelId": 101}]}]}, f)
    # The changed bundle's hash, which the client checks, follows it.
    manifest = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "make-bundle-manifest")
    subprocess.run([sys.executable, manifest, copy], check=True, stdout=subprocess.DEVNULL)
    return copy


def cage_level(bin_dir, content):
    status, output, errors = run_on_copy(bin_dir, "level", cage_content, content)
    if status != 0:
        fail(f"the 'level' road with a cage exited {status}", output, errors)
    chests = re.findall(r"chest: chest \d+ is a '([^']+)' holding (\d+) rewards", output)
    # The cage first with its one minion, then the win's booster and the shop booster, each a piece
    # and a mineral.
    if chests != [("Cage-Common", "1"), ("Chest-Default", "2"), ("Chest-Default", "2")]:
        fail(f"the chests came as {chests}", output, errors)
    revealed = re.findall(r"chest: revealed a (\w+) from '([^']+)'", output)
    if revealed != [("Minion", "Cage-Common")] + [("Mineral", "Chest-Default"), ("Item", "Chest-Default")] * 2:
        fail(f"the rewards were revealed as {revealed}", output, errors)
    if "3 chests, 5 rewards revealed" not in output:
        fail("the chest popup's end line does not count 3 chests and 5 rewards", output, errors)
    no_sort_keys(output, errors)
    grids = re.findall(r"success: the reward grid shows (.*)", output)
    if len(grids) != 2:
        fail(f"the success grid was logged {len(grids)} times", output, errors)
    require("the cage road", ("request: answered api/player/level_complete: status 200",
                              "state: entered GameplaySuccessState",
                              "request: answered api/player/double_loot: status 200",
                              "road: the double loot was pressed again",
                              # The seeded 500 gold, less the health power-up's 100, the level's 300 and the doubled 300.
                              "  gold               500 -> 1000",
                              # The seeded 50 rubies, less the one double loot's price.
                              "  rubies             50 -> 45"), output, errors)
    sent_once("the double loot", "api/player/double_loot", output, errors)
    print("the cage opened first, then both booster chests; the grid showed", grids[0], "then", grids[1])


def lost_replay(bin_dir, content):
    status, output, errors = run_on_copy(bin_dir, "replay", lost_content, content)
    if status != 0:
        fail(f"the 'replay' road exited {status}", output, errors)
    require("the replay road", ("level: ended level 1101 in failure",
                                "request: answered api/player/level_failed: status 200",
                                "state: entered GameplayFailureState",
                                "request: answered api/player/replay_level: status 200",
                                "road: 'replay' reached its end: the lost level was replayed"), output, errors)
    # The replay is sent once and only after the loss was reported.
    sent_once("the replay", "api/player/replay_level", output, errors)
    if output.index("answered api/player/level_failed") > output.index("answered api/player/replay_level"):
        fail("the replay was sent before the loss was reported", output, errors)
    starts = output.count("level: started level 1101")
    if starts != 2:
        fail(f"the level started {starts} times, not twice", output, errors)
    print("a lost level was reported, replayed and started again")


def lost_level(bin_dir, content):
    status, output, errors = run_on_copy(bin_dir, "level", lost_content, content)
    if status == 0:
        fail("a road whose level was lost exited 0", output, errors)
    require("the lost level's road", ("level: ended level 1101 in failure",
                                      "request: answered api/player/level_failed: status 200",
                                      "state: entered GameplayFailureState",
                                      "road: FAILED in stage 'the boss wins the level under the auto-fight': the level 1101 was lost",
                                      # The health power-up bought before the level is spent.
                                      "  gold               500 -> 400"), output, errors)
    if "api/player/level_complete" in output:
        fail("a lost level was reported won", output, errors)
    print("a lost level was reported and ended the road with status", status)


def won_level(bin_dir, content):
    status, output, errors = run_on_copy(bin_dir, "level", won_content, content)
    if status != 0:
        fail(f"the 'level' road exited {status}", output, errors)
    require("the 'level' road", ("level: ended level 1101 in victory",
                                 "request: answered api/player/level_complete: status 200",
                                 "chest: the chest popup opened",
                                 "chest: the chests were opened with",
                                 "state: entered GameplaySuccessState",
                                 "road: 'level' reached its end: the first level is won",
                                 "request: answered api/player/double_loot: status 200",
                                 # The seeded player's 500 gold, less the health power-up's 100, the level's 300
                                 # and the doubled 300.
                                 "  gold               500 -> 1000",
                                 "  level played       1101 won"), output, errors)
    if "FAILED" in output:
        fail("a failure line in a road that reached its end", output, errors)
    # The second press of the double loot sends nothing: the loot is doubled and charged once.
    if "road: the double loot was pressed again" not in output:
        fail("the road did not press the double loot a second time", output, errors)
    sent_once("the double loot", "api/player/double_loot", output, errors)
    print("'level' won its level, was paid, opened its chests and doubled its loot once")


def same_twice(bin_dir, script, content=None):
    first = run(bin_dir, script, content=content)
    second = run(bin_dir, script, content=content)
    for status, output, errors in (first, second):
        if status != 0:
            fail(f"a run of '{script}' exited {status}", output, errors)
    a, b = road_lines(first[1]), road_lines(second[1])
    bodies = [line for line in a if "request: sent" in line]
    if not bodies:
        fail("the road sent no request, so there is nothing to compare", first[1])
    if a != b:
        for i, (x, y) in enumerate(zip(a, b)):
            if x != y:
                fail(f"the logs part at line {i}:\n  {x}\n  {y}", first[1])
        fail(f"one log is longer ({len(a)} and {len(b)} lines)", first[1])
    print(f"two runs of '{script}': {len(a)} equal lines, {len(bodies)} equal request bodies")


def refused(bin_dir):
    status, output, errors = run(bin_dir, "returning", faults=["status500"])
    if status == 0:
        fail("a road whose first request was refused exited 0", output, errors)
    wanted = re.compile(r"road: FAILED in stage 'boot to CharSceneState': the request \S+ answered status 500")
    if not wanted.search(output):
        fail("no failure line naming the stage and the refused request", output, errors)
    if "result             FAILED in" not in output:
        fail("the summary does not report the failure", output, errors)
    print("a refused request ends the road with status", status)


def silent_bundles_front(server_port):
    """A server before the development server that passes every request on, with the development server's
    address in its answers turned into its own, and takes every bundle download without ever answering it."""
    import http.client
    import http.server
    import threading

    class Front(http.server.ThreadingHTTPServer):
        daemon_threads = True

    stop = threading.Event()
    own = b"127.0.0.1:%d"
    behind = own % server_port

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def forward(self):
            if self.path.startswith("/assets/"):
                stop.wait(120)
                return
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            upstream = http.client.HTTPConnection("127.0.0.1", server_port, timeout=30)
            headers = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "content-length")}
            upstream.request(self.command, self.path, body=body, headers=headers)
            answer = upstream.getresponse()
            data = answer.read().replace(behind, own % self.server.server_address[1])
            self.send_response(answer.status)
            for k, v in answer.getheaders():
                if k.lower() not in ("content-length", "connection", "transfer-encoding", "date", "server"):
                    self.send_header(k, v)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            upstream.close()

        do_GET = forward
        do_POST = forward

    # The addresses are swapped inside MessagePack strings, so the front's port has as many digits.
    while True:
        front = Front(("127.0.0.1", 0), Handler)
        if len(str(front.server_address[1])) == len(str(server_port)):
            break
        front.server_close()
    thread = threading.Thread(target=front.serve_forever, daemon=True)
    thread.start()

    def close():
        stop.set()
        front.shutdown()
        front.server_close()

    return f"http://127.0.0.1:{front.server_address[1]}", close


def silent_bundles(bin_dir):
    status, output, errors = run(bin_dir, "returning", front=silent_bundles_front)
    if status != 1:
        fail(f"a road whose bundle download was never answered exited {status}", output, errors)
    # The download's own time-out ends it (the configuration's 15 seconds), not the road's frames or the
    # test's patience: the failure names the time-out, however long the machine took around it.
    wanted = re.compile(r"road: FAILED in stage '[^']+': the request assets/Android/\S+ failed: .*(too slow|[Tt]imed? ?out)")
    if not wanted.search(output):
        fail("no failure line naming the stage and the unanswered bundle download", output, errors)
    print(f"a bundle download that is never answered ends the road with status {status} by its time-out")


def main():
    bin_dir, mode = sys.argv[1], sys.argv[2]
    if mode == "reaches":
        reaches(bin_dir, sys.argv[3], sys.argv[4], sys.argv[5:])
    elif mode == "reboot":
        reboot(bin_dir)
    elif mode == "same-twice":
        same_twice(bin_dir, sys.argv[3])
    elif mode == "won-level":
        won_level(bin_dir, sys.argv[3])
    elif mode == "same-twice-won":
        with tempfile.TemporaryDirectory() as scratch:
            same_twice(bin_dir, "level", won_content(sys.argv[3], scratch))
    elif mode == "cage-level":
        cage_level(bin_dir, sys.argv[3])
    elif mode == "lost-replay":
        lost_replay(bin_dir, sys.argv[3])
    elif mode == "lost-level":
        lost_level(bin_dir, sys.argv[3])
    elif mode == "refused":
        refused(bin_dir)
    elif mode == "silent-bundles":
        silent_bundles(bin_dir)
    else:
        sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    main()
