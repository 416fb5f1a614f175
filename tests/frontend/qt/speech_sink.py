"""A speech server that speaks nothing and records what it was asked to say.

It answers the Speech Synthesis Interface Protocol (SSIP) on a Unix socket, the protocol a
screen reader's speech client talks to the speech dispatcher, with the dispatcher's own reply
codes, so that the client takes it for the real server. Each SPEAK becomes one utterance, its
SSML markup removed; CHAR, KEY and SOUND_ICON are recorded too, marked as such.
"""
import html
import itertools
import os
import re
import socket
import threading
import time
from dataclasses import dataclass

# What SET answers for each parameter, as the dispatcher answers it.
SET_REPLIES = {
    "LANGUAGE": "201 OK LANGUAGE SET", "PRIORITY": "202 OK PRIORITY SET",
    "RATE": "203 OK RATE SET", "PITCH": "204 OK PITCH SET",
    "PUNCTUATION": "205 OK PUNCTUATION SET", "CAP_LET_RECOGN": "206 OK CAP LET RECOGNITION SET",
    "SPELLING": "207 OK SPELLING SET", "CLIENT_NAME": "208 OK CLIENT NAME SET",
    "VOICE_TYPE": "209 OK VOICE SET", "SYNTHESIS_VOICE": "209 OK VOICE SET",
    "OUTPUT_MODULE": "216 OK OUTPUT MODULE SET", "PAUSE_CONTEXT": "217 OK PAUSE CONTEXT SET",
    "VOLUME": "218 OK VOLUME SET", "SSML_MODE": "219 OK SSML MODE SET",
    "NOTIFICATION": "220 OK NOTIFICATION SET", "DEBUG": "262 OK DEBUGGING SET",
    "PITCH_RANGE": "263 OK PITCH RANGE SET",
}
SIMPLE_REPLIES = {
    "STOP": "210 OK STOPPED", "PAUSE": "211 OK PAUSED", "RESUME": "212 OK RESUMED",
    "CANCEL": "213 OK CANCELED",
}
MODULE = "sink"
VOICE_TYPES = ["MALE1", "MALE2", "MALE3", "FEMALE1", "FEMALE2", "FEMALE3", "CHILD_MALE",
               "CHILD_FEMALE"]
DEFAULTS = {"RATE": "0", "PITCH": "0", "VOLUME": "100", "LANGUAGE": "en", "PUNCTUATION": "none",
            "OUTPUT_MODULE": MODULE, "VOICE_TYPE": "MALE1"}
EVENTS = {"BEGIN": "701 BEGIN", "END": "702 END"}


@dataclass
class Utterance:
    at: float  # time.monotonic() when it arrived
    kind: str  # "speak", "char", "key" or "icon"
    text: str

    def __str__(self) -> str:
        return self.text if self.kind == "speak" else f"[{self.kind} {self.text}]"


def plain_text(ssml: str) -> str:
    """The words of an SSML message: its tags (marks included) dropped, entities decoded."""
    return html.unescape(re.sub(r"<[^>]*>", "", ssml))


class SpeechSink:
    def __init__(self, path: str) -> None:
        self.path = path
        self.utterances: list[Utterance] = []
        self._changed = threading.Condition()
        self._ids = itertools.count(1)
        if os.path.exists(path):
            os.unlink(path)
        self._server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._server.bind(path)
        self._server.listen()
        threading.Thread(target=self._accept, daemon=True).start()

    @property
    def address(self) -> str:
        """What SPEECHD_ADDRESS names for the speech client to come here."""
        return "unix_socket:" + self.path

    def close(self) -> None:
        self._server.close()

    def mark(self) -> int:
        """Where the utterances from now on begin."""
        with self._changed:
            return len(self.utterances)

    def since(self, start: int) -> list[Utterance]:
        with self._changed:
            return self.utterances[start:]

    def wait_for(self, start: int, condition, seconds: float):
        """Waits until condition(utterances since start) is true, at most seconds; its value.
        The condition is also tried a few times a second while nothing is said, so that it may
        watch something else too."""
        deadline = time.monotonic() + seconds
        with self._changed:
            while True:
                value = condition(self.utterances[start:])
                left = deadline - time.monotonic()
                if value or left <= 0:
                    return value
                self._changed.wait(min(left, 0.2))

    def wait_for_quiet(self, quiet: float, seconds: float) -> None:
        """Waits until nothing has been said for quiet seconds from now on, at most seconds in
        all: a screen reader says a step's words in a burst, some of them a moment after the
        event that started it."""
        begin = time.monotonic()
        deadline = begin + seconds
        with self._changed:
            while True:
                last = max(self.utterances[-1].at if self.utterances else begin, begin)
                now = time.monotonic()
                if now - last >= quiet or now >= deadline:
                    return
                self._changed.wait(min(quiet - (now - last), deadline - now))

    def _record(self, kind: str, text: str) -> None:
        with self._changed:
            self.utterances.append(Utterance(time.monotonic(), kind, text))
            self._changed.notify_all()

    def _accept(self) -> None:
        while True:
            try:
                connection, _ = self._server.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _serve(self, connection: socket.socket) -> None:
        client_id = next(self._ids)
        settings = dict(DEFAULTS, SSML_MODE="off")
        notifications: set[str] = set()
        reader = connection.makefile("rb")

        sending = threading.Lock()

        def send(*lines: str) -> None:
            with sending:
                connection.sendall("".join(line + "\r\n" for line in lines).encode())

        def events(message_id: int) -> None:
            for event in ("BEGIN", "END"):
                if event in notifications or "ALL" in notifications:
                    code = EVENTS[event][:3]
                    try:
                        send(f"{code}-{message_id}", f"{code}-{client_id}", EVENTS[event])
                    except OSError:
                        return

        def queued(kind: str, text: str) -> None:
            message_id = next(self._ids)
            self._record(kind, text)
            send(f"225-{message_id}", "225 OK MESSAGE QUEUED")
            # Nothing is synthesized: the message begins and ends a moment after it is queued,
            # once the client has had the time to register its callback for the message's id.
            timer = threading.Timer(0.05, events, (message_id,))
            timer.daemon = True
            timer.start()

        try:
            for raw in reader:
                words = raw.decode("utf-8", "replace").rstrip("\r\n").split(" ")
                command = words[0].upper()
                args = words[1:]
                if command == "SPEAK":
                    send("230 OK RECEIVING DATA")
                    lines = []
                    for data in reader:
                        line = data.decode("utf-8", "replace").rstrip("\r\n")
                        if line == ".":
                            break
                        lines.append(line[1:] if line.startswith("..") else line)
                    text = "\n".join(lines)
                    queued("speak", plain_text(text) if settings["SSML_MODE"] == "on" else text)
                elif command in ("CHAR", "KEY", "SOUND_ICON") and args:
                    queued({"SOUND_ICON": "icon"}.get(command, command.lower()), " ".join(args))
                elif command == "SET" and len(args) >= 3 and args[1].upper() in SET_REPLIES:
                    name, value = args[1].upper(), " ".join(args[2:])
                    if name == "NOTIFICATION":
                        # SET self NOTIFICATION <event> on|off
                        (notifications.add if args[-1].lower() == "on"
                         else notifications.discard)(args[2].upper())
                    else:
                        settings[name] = value.lower() if name == "SSML_MODE" else value
                    send(SET_REPLIES[name])
                elif command == "SET":
                    send("514 ERR PARAMETER INVALID")
                elif command == "GET" and args and args[0].upper() in settings:
                    send("251-" + settings[args[0].upper()], "251 OK GET RETURNED")
                elif command == "HISTORY" and [a.upper() for a in args] == ["GET", "CLIENT_ID"]:
                    send(f"245-{client_id}", "245 OK CLIENT ID SENT")
                elif command == "LIST" and args and args[0].upper() == "OUTPUT_MODULES":
                    send("250-" + MODULE, "250 OK MODULE LIST SENT")
                elif command == "LIST" and args and args[0].upper() == "VOICES":
                    send(*["249-" + voice for voice in VOICE_TYPES], "249 OK VOICE LIST SENT")
                elif command == "LIST" and args and args[0].upper() == "SYNTHESIS_VOICES":
                    send("249-Sink\ten\tnone", "249 OK VOICE LIST SENT")
                elif command in SIMPLE_REPLIES:
                    send(SIMPLE_REPLIES[command])
                elif command == "BLOCK" and args and args[0].upper() in ("BEGIN", "END"):
                    send("260 OK INSIDE BLOCK" if args[0].upper() == "BEGIN"
                         else "261 OK OUTSIDE BLOCK")
                elif command == "QUIT":
                    send("231 HAPPY HACKING")
                    break
                else:
                    send("500 ERR INVALID COMMAND")
        except OSError:
            pass
        finally:
            connection.close()
