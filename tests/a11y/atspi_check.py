"""Reads the running calculator the way a screen reader does (AT-SPI through libatspi) and
drives it with real key and wheel events (XTest through xdotool). Started by atspi_session.sh
with the program's pid; exits non-zero with one line per fault found.

Checks:
- each of the 16 lists and 16 number fields is labelled by its label's current text, in
  English and after picking Spanish with the keyboard;
- the pictures are decoration, the buttons and the About box are named;
- a wheel turn over a list without the focus changes nothing, with the focus it does;
- Shift+F10 and the Menu key open the form's menu, whose access key A opens the About box,
  also under a window manager that keeps Alt+Space;
- a model picked with the mouse from the open list shows the lowered note (a notification on
  the bus) and the list's description starts with it; Ctrl+Z brings the choices back; with a
  note showing, one click on the list below the picked one opens that list;
- F1 shows an explanation that stays while the pointer rests on the form; Escape closes only
  the explanation, the next Escape ends the program (status 0).
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM_PID = int(sys.argv[1])
APP_NAME = "Orvane_Calc"
TITLE = "Trelis 5.2 IP PBXes Resource Calculator"
ABOUT_TITLE = "About Orvane_Calc"
ABOUT_TEXT = "Orvane  Resource Calculator, Version 5.2.1"

# Role names as this libatspi spells them: they change between releases ("push button" in
# 2.46, "button" in 2.56), so the library is asked rather than the words written here.
def role_name(role):
    return Atspi.role_get_name(role)


BUTTON = role_name(Atspi.Role.PUSH_BUTTON)
COMBO = role_name(Atspi.Role.COMBO_BOX)
FIELD = role_name(Atspi.Role.TEXT)
FILLER = role_name(Atspi.Role.FILLER)
IMAGE = role_name(Atspi.Role.IMAGE)
LABEL = role_name(Atspi.Role.LABEL)
NOTIFICATION = role_name(Atspi.Role.NOTIFICATION)
SPIN = role_name(Atspi.Role.SPIN_BUTTON)
TABLE = role_name(Atspi.Role.TABLE)

# The lists and fields in the form's order (which is also their tab order), with what names
# them in English and in Spanish for the first model, Avlo.
CONTROLS = [
    (1000, COMBO, "Product Type", "Tipo de producto"),
    (1001, FIELD, "FXO", "FXO"),
    (1003, FIELD, "FXS", "FXS"),
    (1005, FIELD, "IP Phones (Basic)", "Telefono IP (Basico)"),
    (1006, FIELD, "Virtual Ext (Max)", "Extension Virtual (Max)"),
    (1007, COMBO, "G.729 (By Key)", "G.729 (Con Llave)"),
    (1008, FIELD, "G.729 (Basic)", "G.729 (Basico)"),
    (1009, COMBO, "Recording (By Key)", "Grabacion (Con Llave)"),
    (1010, COMBO, "IP phones (By Key)", "Telefono IP (Con Llave)"),
    (1011, COMBO, "IP Phones", "Telefonos IP"),
    (1012, FIELD, "Available On Board User Memory (MB)",
     "Memoria interna de usuario disponible (MB)"),
    (1013, FIELD, "Avg. User\u2019s Memory (KB)", "Memoria de usuario promedio (KB)"),
    (1014, COMBO, "External Memory", "Memoria Externa"),
    (1015, COMBO, "Calls to AA", "Llamadas al AA"),
    (1016, COMBO, "Virtual Extensions", "Extensiones Virtuales"),
    (1017, COMBO, "Analog Phones", "Telefonos Analogos"),
    (1018, COMBO, "VM Sessions", "Sesiones de VM"),
    (1019, FIELD, "Max Calls", "Maximo Llamadas"),
    (1021, FIELD, "Max T.38 Fax Sessions", "Maximo Sesiones de FAX T.38"),
    (1023, FIELD, "Max AA Calls", "Maximo Llamadas AA"),
    (1024, FIELD, "Max VM Sessions", "Maximo Sesiones VM"),
    (1025, COMBO, "FXO<->LAN IP/Analog Phones Calls",
     "FXO<-> Llamadas IP en LAN/Llamadas Analogas"),
    (1026, FIELD, "MAX WAN Generated Traffic (G.729 Codec)",
     "Trafico Generado en WAN Maximo (Codec G.729)"),
    (1028, COMBO, "WAN<->LAN IP/Analog Phones Calls",
     "WAN<->Llamadas IP en LAN/Llamadas Analogas"),
    (1029, COMBO, "T.38 Fax Sessions", "Sesiones de FAX T.38"),
    (1030, COMBO, "Recording Sessions", "Sesiones de Grabacion"),
    (1036, FIELD, "MAX WAN Generated Traffic (G.711 Codec)",
     "Trafico Generado en WAN Maximo(Codec G.711)"),
    (1031, COMBO, "Language", "Lenguaje"),
    (1041, FIELD, "Max MWI/BLF Subscriptions (Recommended)",
     "Maximo Subscripciones MWI/BLF (Sugeridas)"),
    (1068, COMBO, "AA", "AA"),
    (1071, FIELD, "Audio Line-in", "Entrada de Linea de Audio"),
    (1073, FIELD, "Audio Line-out", "Salida de Linea de Audio"),
]
ENGLISH, SPANISH = 2, 3
MIX_LISTS = (1011, 1017, 1068, 1016, 1025, 1028, 1029, 1015, 1018, 1030)
COMPARE_ID = 1080

faults = []


def fault(text):
    faults.append(text)
    print("FAIL:", text, flush=True)


def flat(text):
    """A caption's line breaks are read as blanks."""
    return " ".join((text or "").split())


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while True:
        try:
            result = predicate()
        except GLib.GError:
            # A busy program (sanitizer builds) may miss the bus's reply time: ask again.
            result = None
        if result or time.monotonic() > end:
            return result
        time.sleep(0.05)


def children(obj):
    return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]


def showing(obj):
    return obj.get_state_set().contains(Atspi.StateType.SHOWING)


def focused(obj):
    return obj.get_state_set().contains(Atspi.StateType.FOCUSED)


def labels_of(obj):
    names = []
    for relation in obj.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [flat(relation.get_target(i).get_name())
                      for i in range(relation.get_n_targets())]
    return names


def heard(obj):
    """What a screen reader says for a control: its label, its role and its value."""
    role = obj.get_role_name()
    label = ", ".join(labels_of(obj)) or flat(obj.get_name())
    value = obj.get_name() if role == COMBO else text_of(obj) if role == FIELD else ""
    return ", ".join(part for part in (label, role, value) if part)


def text_of(obj):
    if obj.get_role_name() != FIELD:
        return ""
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def find_app():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_name() == APP_NAME:
            app.set_cache_mask(Atspi.Cache.NONE)  # else reads go stale
            return app
    return None


def window(app, title):
    for top in children(app):
        if top.get_name() == title and showing(top):
            return top
    return None


def controls(form):
    """The form's lists and fields, in the form's order."""
    return [c for c in children(form) if c.get_role_name() in (COMBO, FIELD)]


def labelling_faults(form, column):
    found = controls(form)
    if len(found) != len(CONTROLS):
        return ["%d lists and fields on the form, expected %d" % (len(found), len(CONTROLS))]
    wrong = []
    for obj, row in zip(found, CONTROLS):
        control_id, role, expected = row[0], row[1], row[column]
        if obj.get_role_name() != role:
            wrong.append("%d is a %s, expected a %s" % (control_id, obj.get_role_name(), role))
        elif labels_of(obj) != [expected]:
            wrong.append("%d labelled by %s, expected %r" % (control_id, labels_of(obj), expected))
        elif role == FIELD and flat(obj.get_name()) != expected:
            wrong.append("%d named %r, expected %r" % (control_id, obj.get_name(), expected))
    return wrong


def check_labels(form, column, language):
    wait_for(lambda: not labelling_faults(form, column), 10)
    for line in labelling_faults(form, column):
        fault("%s: %s" % (language, line))
    descriptions = sum(1 for c in controls(form) if c.get_description())
    print("%s: %d lists and fields labelled; %d carry a description" %
          (language, len(CONTROLS), descriptions), flush=True)
    # The mix lists explain their largest number as their description.
    up_to = "Up to " if column == ENGLISH else "Hasta "
    for obj, row in zip(controls(form), CONTROLS):
        if row[0] in MIX_LISTS and not obj.get_description().startswith(up_to):
            fault("%s: %d describes itself as %r" % (language, row[0], obj.get_description()))


def check_pictures_and_buttons(form, language, close_caption, clear_caption, compare_caption):
    pictures = [c for c in children(form) if c.get_role_name() == IMAGE]
    for picture in pictures:
        if not picture.get_name():
            fault("%s: an image without a name" % language)
    fillers = [c for c in children(form) if c.get_role_name() == FILLER]
    if len(pictures) + len(fillers) != 2:
        fault("%s: %d pictures found, expected 2" % (language, len(pictures) + len(fillers)))
    buttons = sorted(c.get_name() for c in children(form) if c.get_role_name() == BUTTON)
    if buttons != sorted([close_caption, clear_caption, compare_caption]):
        fault("%s: buttons named %s" % (language, buttons))


def tab_stops(form, count):
    """What is heard on the first count tab stops (the focus starts on the first)."""
    said = []
    for step in range(count):
        if step > 0:
            before = focused_index(form)
            xdo("key", "Tab")
            wait_for(lambda: focused_index(form) not in (before, None), 2)
        index = focused_index(form)
        said.append(heard(children(form)[index]) if index is not None else "(nothing focused)")
    return said


def check_first_stops(form, language, expected):
    """The focus starts on Close; what the first tab stops say."""
    said = tab_stops(form, len(expected))
    for line in said:
        print("%s tab stop: %s" % (language, line), flush=True)
    if said != expected:
        fault("%s: the first tab stops say %s, expected %s" % (language, said, expected))


def visible_windows():
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PROGRAM_PID)],
                            capture_output=True, text=True)
    return set(result.stdout.split())


def about_through_menu(app, keys, where):
    """Opens the form's menu with keys, picks About with its access key, checks the box."""
    before = visible_windows()
    xdo("key", keys)
    if not wait_for(lambda: len(visible_windows()) > len(before), 5):
        fault("%s on %s opened no menu" % (keys, where))
        return
    xdo("key", "a")
    about = wait_for(lambda: window(app, ABOUT_TITLE), 5)
    if about is None:
        fault("%s then A on %s did not open the About box" % (keys, where))
        return
    parts = sorted((c.get_role_name(), c.get_name()) for c in children(about))
    expected = sorted([(FILLER, ""), (LABEL, ABOUT_TEXT), (BUTTON, "OK")])
    if parts != expected:
        fault("About box reads %s, expected %s" % (parts, expected))
    xdo("key", "Escape")
    if not wait_for(lambda: window(app, ABOUT_TITLE) is None, 5):
        fault("Escape did not close the About box")
    print("%s on %s, then A: About box opened and closed" % (keys, where), flush=True)


def focused_index(form):
    return next((i for i, c in enumerate(children(form)) if focused(c)), None)


# The tab stops in order: the two buttons among the lists and fields, the sizing window's button
# after all of them.
TAB_ORDER = [2] + [row[0] for row in CONTROLS] + [COMPARE_ID]
TAB_ORDER.insert(TAB_ORDER.index(1036), 1032)


def focus_by_tab(form, target_id, from_id):
    """Moves the keyboard focus from control from_id to control target_id with Tab, as a user
    does (combo boxes take no focus requests over AT-SPI). Tab passes disabled lists by."""
    stops = [i for i in TAB_ORDER
             if i in (from_id, target_id) or by_id(form, i).get_state_set().contains(
                 Atspi.StateType.ENABLED)]
    count = (stops.index(target_id) - stops.index(from_id)) % len(stops)
    if count:
        xdo("key", "--delay", "20", *(["Tab"] * count))
    target = by_id(form, target_id)
    if not wait_for(lambda: focused(target), 5):
        fault("%d Tab from %d did not reach %d" % (count, from_id, target_id))
    return target


_by_id = {}


def by_id(form, control_id):
    """The control with template id control_id; the form's children never change."""
    if not _by_id:
        kids = children(form)
        roles = [c.get_role_name() for c in kids]
        buttons = [c for c, role in zip(kids, roles) if role == BUTTON]
        # Close comes first, the sizing window's button, made after the form, last.
        _by_id.update({2: buttons[0], 1032: buttons[1], COMPARE_ID: buttons[2]})
        fields = [c for c, role in zip(kids, roles) if role in (COMBO, FIELD)]
        _by_id.update({row[0]: c for row, c in zip(CONTROLS, fields)})
    return _by_id[control_id]


def main():
    app = wait_for(find_app, 30)
    if app is None:
        print("FAIL: %s did not appear on the accessibility bus" % APP_NAME)
        return 1
    form = wait_for(lambda: window(app, TITLE), 30)
    if form is None:
        print("FAIL: the form did not appear on the accessibility bus")
        return 1
    if not wait_for(lambda: focused(form) or any(focused(c) for c in children(form)), 10):
        fault("the form never got the keyboard focus")

    check_labels(form, ENGLISH, "English")
    check_pictures_and_buttons(form, "English", "Close", "Clear", "Size and compare models...")
    check_first_stops(form, "English", ["Close, " + BUTTON, "Product Type, %s, Avlo" % COMBO,
                                        "FXO, %s, 1" % FIELD])

    # Spanish, picked as a user does: focus on the language list, Down.
    language = focus_by_tab(form, 1031, 1001)
    xdo("key", "Down")
    if not wait_for(lambda: language.get_name() == "Spanish", 5):
        fault("Down on the language list did not pick Spanish")
    check_labels(form, SPANISH, "Spanish")
    check_pictures_and_buttons(form, "Spanish", "Cerrar", "Claro",
                               "Comparar modelos...")
    focus_by_tab(form, 2, 1031)
    check_first_stops(form, "Spanish", ["Cerrar, " + BUTTON,
                                        "Tipo de producto, %s, Avlo" % COMBO,
                                        "FXO, %s, 1" % FIELD])

    check_spanish_file_dialog(app)

    # The wheel over a list without the focus changes nothing; with the focus it picks.
    ip_phones, memory = by_id(form, 1011), by_id(form, 1013)
    memory_before = text_of(memory)
    box = ip_phones.get_extents(Atspi.CoordType.SCREEN)
    xdo("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2))
    xdo("click", "--repeat", "3", "--delay", "60", "5")
    time.sleep(0.5)
    if ip_phones.get_name() != "0" or text_of(memory) != memory_before or focused(ip_phones):
        fault("a wheel turn over the unfocused IP phones list changed it to %r (memory %r -> %r)"
              % (ip_phones.get_name(), memory_before, text_of(memory)))
    focus_by_tab(form, 1011, 1001)
    xdo("click", "5")
    if not wait_for(lambda: ip_phones.get_name() == "1", 5):
        fault("a wheel turn over the focused IP phones list left it at %r" % ip_phones.get_name())
    print("wheel: unfocused list unchanged, focused list %r" % ip_phones.get_name(), flush=True)

    # The form's menu from the keyboard, under a window manager that keeps Alt+Space.
    about_through_menu(app, "shift+F10", "a list")
    focus_by_tab(form, 1013, 1011)
    about_through_menu(app, "Menu", "a number field")

    check_lowered_note(app, form)
    check_explanation_and_escape(form)
    check_sizing_window(app, form)

    xdo("key", "Escape")
    if not wait_for(lambda: not program_running(), 10):
        fault("the second Escape did not end the program")

    if faults:
        print("%d fault(s)" % len(faults))
        return 1
    print("screen reader and keyboard checks passed")
    return 0


_note = []


def note_of(form):
    """The note showing on the form (a notification), or None. The form makes its note with
    the first one and keeps it, hidden between notes; found once, only its state is read."""
    if not _note:
        _note.extend(c for c in children(form) if c.get_role_name() == NOTIFICATION)
    return _note[0] if _note and showing(_note[0]) else None


def centre(obj):
    box = obj.get_extents(Atspi.CoordType.SCREEN)
    return box.x + box.width // 2, box.y + box.height // 2


def click(obj):
    x, y = centre(obj)
    xdo("mousemove", str(x), str(y), "click", "1")


def expanded(combo):
    """Whether the drop-down's list is open."""
    return combo.get_state_set().contains(Atspi.StateType.EXPANDED)


def pick_by_mouse(combo, row, what):
    """Opens the list with a click and clicks row in its popup, as a mouse user does."""
    click(combo)
    if not wait_for(lambda: expanded(combo), 5):
        fault("a click on %s opened no list" % what)
        return False
    rows = combo.get_child_at_index(0)
    item = rows.get_child_at_index(row) if rows is not None else None
    if item is None:
        fault("%s has no row %d on the bus" % (what, row))
        return False
    click(item)
    if not wait_for(lambda: not expanded(combo), 5):
        fault("the list of %s stayed open after a click on row %d" % (what, row))
    return True


def set_by_keys(form, control_id, from_id, keys):
    target = focus_by_tab(form, control_id, from_id)
    xdo("key", "--delay", "30", *keys)
    return target


def check_lowered_note(app, form):
    """A model picked from the open list by mouse lowers the analog phones: the note shows on
    screen and on the bus, and starts the product list's description; Ctrl+Z brings them back.
    Then a pick on IP phones that lowers WAN calls, and one click on the list below opens it."""
    product, analog = by_id(form, 1000), by_id(form, 1017)
    set_by_keys(form, 1017, 1013, ["Down", "Down"])  # Avlo: 2 analog phones
    if not wait_for(lambda: analog.get_name() == "2", 5):
        fault("Down Down on the analog phones list left it at %r" % analog.get_name())
    if not pick_by_mouse(product, 2, "the product list"):  # Casko: no FXS ports
        return
    expected = ("Reducido por este cambio: teléfonos analógicos 2 → 0. "
                "Ctrl+Z recupera los valores anteriores.")
    note = wait_for(lambda: note_of(form), 5)
    if note is None:
        fault("no note on the bus after a model change picked with the mouse")
        return
    time.sleep(1.0)  # it must stay, wherever the pointer rests
    if note_of(form) is None or note.get_name() != expected:
        fault("the note reads %r a second later, expected %r"
              % (note_of(form) and note_of(form).get_name(), expected))
    if not product.get_description().startswith(expected + "\n"):
        fault("the product list's description starts %r" % product.get_description()[:90])
    print("mouse pick from the open list: note %r" % note.get_name(), flush=True)

    xdo("key", "ctrl+z")
    if not wait_for(lambda: product.get_name() == "Avlo" and analog.get_name() == "2", 5):
        fault("Ctrl+Z left %s with %r analog phones" % (product.get_name(), analog.get_name()))
    if wait_for(lambda: note_of(form) is None, 3) is not True:
        fault("the note stayed after Ctrl+Z")

    # WAN calls up to the three phones, then IP phones from 1 down to 0 by mouse.
    wan, ip_phones = by_id(form, 1028), by_id(form, 1011)
    set_by_keys(form, 1028, 1000, ["End"])
    if not wait_for(lambda: wan.get_name() == "3", 5):
        fault("End on the WAN calls list left it at %r" % wan.get_name())
    if not pick_by_mouse(ip_phones, 0, "the IP phones list"):
        return
    note = wait_for(lambda: note_of(form), 5)
    if note is None or "3 → 2" not in note.get_name():
        fault("picking 0 IP phones noted %r" % (note and note.get_name()))
        return
    click(analog)
    if not wait_for(lambda: expanded(analog), 5):
        fault("with the note showing, one click on the analog phones list did not open it")
        return
    if not wait_for(lambda: note_of(form) is None, 3):
        fault("the note stayed after a click")
    xdo("key", "Escape")  # closes the list only
    if not wait_for(lambda: not expanded(analog), 5):
        fault("Escape did not close the analog phones list")
    if not program_running():
        fault("Escape on an open list ended the program")
    print("with the note showing, one click opened the list below", flush=True)


def check_explanation_and_escape(form):
    """F1 on the focused list shows its explanation, which stays while the pointer rests on the
    form; the first Escape closes only that."""
    target = by_id(form, 1017)  # focused since the click that opened it
    if not wait_for(lambda: focused(target), 5):
        fault("the analog phones list lost the focus when its list closed")
        return
    xdo("key", "F1")
    note = wait_for(lambda: note_of(form), 5)
    if note is None:
        fault("F1 showed no explanation")
        return
    x, y = centre(by_id(form, 1013))
    xdo("mousemove", str(x), str(y))
    time.sleep(1.5)
    if note_of(form) is None:
        fault("the explanation went while the pointer rested on the form")
    if note.get_name() != target.get_description():
        fault("F1 showed %r, the list describes itself as %r"
              % (note.get_name(), target.get_description()))
    xdo("key", "Escape")
    if not wait_for(lambda: note_of(form) is None, 3):
        fault("Escape did not close the explanation")
    time.sleep(0.5)
    if not program_running():
        fault("Escape with an explanation showing ended the program")
    print("F1 then Escape: explanation closed, program still running", flush=True)
def descendants(obj):
    yield obj
    for child in children(obj):
        yield from descendants(child)


OPEN_TITLE_ES = "Abrir dimensionamiento"


def check_spanish_file_dialog(app):
    """Qt's own file dialog in the form's language: its buttons as a screen reader hears them."""
    xdo("key", "ctrl+o")
    dialog = wait_for(lambda: window(app, OPEN_TITLE_ES), 10)
    if dialog is None:
        fault("Ctrl+O in Spanish opened no %r dialog (windows: %s)"
              % (OPEN_TITLE_ES, [c.get_name() for c in children(app)]))
        return
    buttons = wait_for(lambda: {d.get_name() for d in descendants(dialog)
                                if d.get_role_name() == BUTTON and showing(d)} or None, 5) or set()
    if not {"Abrir", "Cancelar"} <= buttons:
        fault("the Spanish file dialog's buttons read %s, expected Abrir and Cancelar"
              % sorted(buttons))
    xdo("key", "Escape")
    if not wait_for(lambda: window(app, OPEN_TITLE_ES) is None, 5):
        fault("Escape did not close the file dialog")
    print("file dialog in Spanish: buttons %s" % sorted(buttons), flush=True)


SIZING_TITLE = "Dimensionamiento: qué modelo sirve"
MODELS = ["Avlo", "Brenic", "Casko", "Dremi", "Elvar", "Fosk", "Gurin", "Hadel", "Ivrel"]


def check_sizing_window(app, form):
    """Ctrl+M opens the sizing window beside the form; a reader hears the form's captions on
    its fields, the model names as row headers and the figures in the bar cells."""
    xdo("key", "ctrl+m")
    sizing = wait_for(lambda: window(app, SIZING_TITLE), 10)
    if sizing is None:
        fault("Ctrl+M opened no sizing window")
        return
    everything = list(descendants(sizing))
    spins = [o.get_name() for o in everything if o.get_role_name() == SPIN]
    for name in ["Telefonos IP", "Telefonos Analogos", "Sesiones de FAX T.38"]:
        if name not in spins:
            fault("sizing window: no number field named %r (%s)" % (name, spins))
    # The nine models' table; the call records' is in a tab not shown.
    tables = [o for o in everything if o.get_role_name() == TABLE and showing(o)]
    if len(tables) != 1:
        fault("sizing window: %d tables" % len(tables))
        return
    table = tables[0]
    rows = [Atspi.Table.get_row_description(table, r)
            for r in range(Atspi.Table.get_n_rows(table))]
    if rows != MODELS:
        fault("sizing window: rows are headed %s" % rows)
    cell = Atspi.Table.get_accessible_at(table, 0, 3).get_name()
    # The requirement starts from the form's mix, which the checks before have changed.
    if not re.match(r"puertos FXS: \d+ de 2 \(\d+ %\), (holgado|justo|excedido)", cell):
        fault("sizing window: the FXS bar of Avlo says %r" % cell)
    verdict = Atspi.Table.get_accessible_at(table, 0, 0).get_name()
    if not verdict.startswith("Avlo: "):
        fault("sizing window: the verdict cell of Avlo does not start with its name: %r" % verdict)
    # The answer line is spoken once it settles: a notification in the window named by it.
    labels = [o.get_name() for o in everything if o.get_role_name() == LABEL]

    def spoken_answer():
        return [o.get_name() for o in descendants(sizing)
                if o.get_role_name() == NOTIFICATION and o.get_name() in labels]
    if not wait_for(spoken_answer, 5):
        fault("sizing window: the answer line was not spoken as a notification")
    print("sizing window: fields %s; rows %s; Avlo's FXS bar says %r; verdict %r" %
          (", ".join(spins[:3]), ", ".join(rows), cell, verdict), flush=True)
    xdo("key", "Escape")
    if not wait_for(lambda: window(app, SIZING_TITLE) is None, 5):
        fault("Escape did not close the sizing window")
    if not wait_for(lambda: focused(form) or any(focused(c) for c in children(form)), 5):
        fault("the keyboard did not come back to the form")


def program_running():
    try:
        with open("/proc/%d/stat" % PROGRAM_PID) as stat:
            return stat.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


if __name__ == "__main__":
    sys.exit(main())
