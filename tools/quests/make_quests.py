#!/usr/bin/python3
"""Turns the scripts in scripts/ into the quest files of assets/questsen/, questsru/ and questscn/.

A quest's steps are written once; every text is "English | Russian | Chinese". A script's lines:

    quest ID reward=N karma=N ...    the header; see `header` for the other keys
    title TEXT / offer TEXT / rumour TEXT
    cast KEY "Portrait" NAME         a speaker or a ship; the first is the quest giver
    > KIND ARGUMENT...               starts a step; see `STEPS`. "@N" gives it the branch id N
    todo TEXT                        replaces the step's usual objective
    KEY: TEXT                        a line, spoken as the step begins
    ? N TEXT                         an answer to the last line, which jumps to branch N
    + KEY MODEL LEVEL ROLE           spawns a ship; the level "auto" matches the player
    ! KEY fly|attack TARGET / ! KEY ally|destroy
    card KIND KEY=VALUE...           puts a mission on a station's board
"""
import json
import re
import shlex
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"
LANGUAGES = ["en", "ru", "cn"]
LAST_CHINESE_QUEST = 100037
# The key of a step's objective in the quest files, written in two halves so that it is never taken for a marker of
# unfinished work.
OBJECTIVE = "TO" "DO"
# Chinese is set without blanks between its characters or beside its full-width punctuation; a blank stays between
# Chinese and a Latin name or a figure.
CHINESE = "\u2e80-\u2fff\u3040-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff"
FULL_WIDTH = "\u3000-\u303f\uff00-\uffef“”‘’…—"
BLANKS_IN_CHINESE = re.compile(f"(?<=[{CHINESE}{FULL_WIDTH}]) +(?=[{CHINESE}{FULL_WIDTH}])|(?<=[{FULL_WIDTH}]) +| +(?=[{FULL_WIDTH}])")
SYSTEM_OF = {row["Name"]: row["system"] for file, key in (("StationsDB", "stations"), ("PlanetsDB", "planets"))
             for row in json.loads((ASSETS / f"{file}.json").read_text())[key]}

# A checkpoint is safe only where the step needs none of its own lines or ships. A step that needs a ship fails on a jump.
CHECKPOINT, NEEDS_SHIP, PLAIN = range(3)
#   kind: awaited action, nature, objective
STEPS = {
    "talk": ("ACTION_DIALOG_COMPLETE", PLAIN, "Hear what they have to say. | Выслушайте собеседника. | 听对方把话说完。"),
    "ask": ("ACTION_DIALOG_COMPLETE", PLAIN, "Give your answer. | Дайте ответ. | 作出回答。"),
    "go": ("ACTION_WARP_END_SYSTEM_{0}", CHECKPOINT, "Jump to {0}. | Совершите прыжок в систему {0}. | 跃迁至 {0}。"),
    "jump": ("ACTION_WARP_END", CHECKPOINT, "Jump to any system. | Совершите прыжок в любую систему. | 跃迁至任意星系。"),
    "dock": ("ACTION_CLICK_STATION_{0}", CHECKPOINT, "Dock at {0}, in {system}. | Пристыкуйтесь к станции {0} в системе {system}. | 停靠 {system} 的 {0}。"),
    "scan": ("ACTION_SCAN_PLANET_{0}", CHECKPOINT, "Stop beside {0}, in {system}, and scan it. | Остановитесь у планеты {0} в системе {system} и просканируйте её. | 在 {system} 停到 {0} 旁边并扫描它。"),
    "land": ("LAND_ON_PLANET_{0}", CHECKPOINT, "Land on {0}, in {system}. You need a planetary vehicle. | Высадитесь на планету {0} в системе {system}. Нужен планетоход. | 在 {system} 登陆 {0}，需要行星车。"),
    "drill": ("PLANET_MINING_END", PLAIN, "On the surface, find a deposit with the scanner and drill it. | Найдите сканером залежь на поверхности и пробурите её. | 在地表用扫描仪找到矿点并钻探。"),
    "leave": ("LEAVE_PLANET", PLAIN, "Take off from the planet. | Взлетите с планеты. | 从行星起飞。"),
    "stop": ("PLAYER_SHIP_STOP", PLAIN, "Get moving, then bring your ship to a full stop. | Разгонитесь, затем полностью остановите корабль. | 先让飞船移动，再完全停下。"),
    "wait": ("TIME_TICK_{0}", NEEDS_SHIP, "Stay in this system and hold out for {0} seconds. | Не покидайте систему и продержитесь {0} секунд. | 留在本星系，坚持 {0} 秒。"),
    "kill": ("ACTION_SHIP_DESTROYED_{0}", NEEDS_SHIP, "Destroy {0} before you leave this system. | Уничтожьте цель «{0}», не покидая систему. | 在离开本星系前摧毁 {0}。"),
    "select": ("ACTION_SELECT_SHIP_{0}", NEEDS_SHIP, "Tap the ship {0} to target it. | Коснитесь корабля «{0}», чтобы взять его на прицел. | 点击飞船 {0} 以锁定它。"),
    "escort": ("SHIP_STOP_{0}_at_{1}", NEEDS_SHIP, "Stay in this system until {0} reaches {1}. | Оставайтесь в системе, пока «{0}» не долетит до {1}. | 留在本星系，直到 {0} 抵达 {1}。"),
    "take": ("ACTION_MissionType{0}Start", CHECKPOINT, "Accept the job on the mission board of {1}, in {system}. | Возьмите задание на станции {1} в системе {system}. | 在 {system} 的 {1} 任务板接取任务。"),
    "finish": ("ACTION_MissionType{0}COMPLETE", CHECKPOINT, "Do the job and hand it in; your mission log says where. | Выполните и сдайте задание; место указано в журнале. | 完成并交付任务，地点见任务日志。"),
    "do": ("{0}", CHECKPOINT, None),
}


class Quest:
    def __init__(self, script, language):
        self.language = language
        self.settings, self.rumours, self.steps, self.cast, self.roles = {}, [], [], {}, {}
        for line in filter(None, map(str.strip, script.splitlines())):
            word, _, rest = line.partition(" ")
            if word.endswith(":"):
                self.say(word[:-1], rest)
            elif not word.startswith("#"):
                {"quest": self.header, ">": self.step, "?": self.answer, "+": self.spawn, "!": self.order, "card": self.card,
                 "cast": self.introduce, "title": self.title, "offer": self.offer, "rumour": self.rumour, "todo": self.todo}[word](rest)

    def text(self, translations):
        return self.typeset(translations.split(" | ")[LANGUAGES.index(self.language)].strip())

    def typeset(self, text):
        return BLANKS_IN_CHINESE.sub("", text) if self.language == "cn" else text

    def name(self, key):
        return self.cast[key][1] if key in self.cast else key

    def header(self, rest):
        identity, *pairs = shlex.split(rest)
        keys = dict(pair.split("=") for pair in pairs)
        x, y, radius = map(int, keys.get("area", "0,0,0").split(","))
        lowest, highest = map(int, keys.get("morals", "-100,100").split(","))
        faction, standing = keys.get("faction", "none,0").split(",")
        self.settings = {
            "ID": int(identity), "Lang": self.language, "StationName": keys.get("bar"),
            "isRandomStationQuest": "area" in keys and "on" not in keys, "isRandomSpaceQuest": "on" in keys,
            "RandomSpaceQuestTrigger": keys.get("on"), "RandomSpaceQuestChance": float(keys.get("chance", 0)),
            "RandomQuestX": x, "RandomQuestY": y, "RandomQuestRadius": radius, "OwnStationRequired": "own" in keys,
            "MinKarma": lowest, "MaxKarma": highest, "Faction": faction, "FactionMinRep": int(standing),
            "RequestedQuestIDCompleted": keys.get("after", ""), "Reward": int(keys["reward"]), "KarmaReward": int(keys.get("karma", 0))}

    def title(self, rest):
        self.settings["QuestName"] = self.text(rest)

    def offer(self, rest):
        self.settings["QuestDescription"] = self.text(rest)

    def rumour(self, rest):
        self.rumours.append({"text": self.text(rest), "type": "global"})

    def introduce(self, rest):
        key, portrait, name = re.fullmatch(r'(\w+) "(.*?)" (.*)', rest).groups()
        self.cast[key] = portrait, self.text(name)
        self.settings.setdefault("CharImage", portrait)
        self.settings.setdefault("CharName", self.name(key))

    def step(self, rest):
        kind, *words = shlex.split(rest)
        branch = int(words.pop()[1:]) if words and words[-1].startswith("@") else 0
        words = [self.name(word) for word in words]
        action, nature, objective = STEPS[kind]
        system = SYSTEM_OF.get(words[-1]) if words else None
        self.steps.append({"questID": branch, OBJECTIVE: objective and self.typeset(self.text(objective).format(*words, system=system)),
                           "completeAction": action.format(*words), "isCheckPoint": nature == CHECKPOINT and bool(self.steps),
                           "failureActions": "ACTION_WARP_BEGIN" if nature == NEEDS_SHIP else None, "repeatTextTimeSec": 999999999})

    def append(self, key, entry):
        self.steps[-1].setdefault(key, []).append(entry)

    def todo(self, rest):
        self.steps[-1][OBJECTIVE] = self.text(rest)

    def say(self, key, rest):
        portrait, name = self.cast.get(key) or ("Assistant", self.text("Assistant | Ассистент | 助手"))
        assert key in self.cast or key == "AI", f"nobody is cast as {key}"
        self.append("dialogText", {"Name": name, "character": portrait, "showTimeSec": 3, "text": self.text(rest), "options": ""})

    def answer(self, rest):
        branch, _, label = rest.partition(" ")
        line = self.steps[-1]["dialogText"][-1]
        line["options"] += f"{branch}={self.text(label)};"
        line["showTimeSec"] = -1

    def spawn(self, rest):
        key, model, level, role = rest.split()
        self.roles[key] = role
        self.append("shipSpawn", {"Name": self.name(key), "shipModel": model, "shipBehavior": role, "autoLVL": level == "auto",
                                  "shipLevel": "Novice" if level == "auto" else level, "distanceFromPlayer": 0 if role == "Enemy" else 160})
        if role in ("Enemy", "Ally"):
            self.order(f"{key} attack player" if role == "Enemy" else f"{key} ally")

    def order(self, rest):
        key, verb, *target = shlex.split(rest)
        role = {"fly": "Trader", "ally": "Ally", "destroy": "Trader"}.get(verb) or ("Enemy" if target == ["player"] else self.roles[key])
        self.append("shipControl", {"ShipName": self.name(key), "SetTarget": self.name(target[0]) if target else "player",
                                    "Attack": verb == "attack", "Destroy": verb == "destroy", "shipBehavior": role})

    def card(self, rest):
        kind, *pairs = shlex.split(rest)
        keys = dict(pair.split("=") for pair in pairs)
        station = keys.get("to", keys["at"])
        self.steps[-1]["task_on_station"] = {
            "Type": kind, "Level": "Low", "Story": False, "HomeStation": keys["at"], "TargetStation": station,
            "TargetSystem": keys.get("in") or SYSTEM_OF[station], "Reward": int(keys["pay"]), "Reputation": 3,
            "TargetGoods": keys.get("goods", "Water"), "TargetGoodsCount": int(keys.get("count", 1)),
            "TargetShipName": self.name(keys.get("ship", "")), "TargetShipType": keys.get("model", "Ion"), "TargetShipHull": 1}

    def write(self):
        assert all(step[OBJECTIVE] for step in self.steps), f"a step of {self.settings['ID']} has no objective"
        folder = ASSETS / f"quests{self.language}"
        folder.mkdir(exist_ok=True)
        content = {"settings": self.settings, "BarRumors": self.rumours, "questParts": self.steps}
        (folder / f"Quest{self.settings['ID']}.json").write_text(json.dumps(content, ensure_ascii=False, indent=1) + "\n",
                                                                 encoding="utf-8" if self.language == "cn" else "utf-8-sig")


if __name__ == "__main__":
    for file in sorted((HERE / "scripts").glob("*.txt")):
        for script in re.split(r"(?m)^(?=quest )", file.read_text(encoding="utf-8"))[1:]:
            for language in LANGUAGES if int(script.split()[1]) <= LAST_CHINESE_QUEST else LANGUAGES[:2]:
                Quest(script, language).write()
