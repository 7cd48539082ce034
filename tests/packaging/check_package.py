#!/usr/bin/env python3
"""Builds the Debian package from a configured and built tree, unpacks it into a throw-away
root and checks what a Debian user gets: the installed layout, the libraries' search paths,
the INFOSW identity read by the updater's own reader, the desktop entries, icons, MIME type,
AppStream metainfo and polkit policy with their Debian tools, lintian, and the installed
updater's automatic check against a loopback repository made from the package itself.

    check_package.py --build-dir B --source-dir S --cpack CPACK --identity-reader R

Every check runs, failures are listed at the end; the exit code is 1 when any failed.
The updater's runs need an X server (DISPLAY), as scripts/test provides.
"""

import argparse
import configparser
import gzip
import http.server
import os
import re
import shutil
import signal
import socketserver
import struct
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ET

PROCESS_TIMEOUT = 120  # seconds; generous, the machine may be busy


class Checks:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def check(self, condition, what):
        if condition:
            self.passed += 1
            print("ok:   %s" % what)
        else:
            self.failures.append(what)
            print("FAIL: %s" % what)
        return condition


def run(command, **kwargs):
    kwargs.setdefault("capture_output", True)
    kwargs.setdefault("text", True)
    kwargs.setdefault("timeout", PROCESS_TIMEOUT)
    return subprocess.run(command, **kwargs)


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if len(header) < 24 or header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def elf_dynamic(path):
    """NEEDED names and RUNPATH/RPATH of an ELF file, from readelf."""
    out = run(["readelf", "-d", path]).stdout
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)
    paths = re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[([^\]]+)\]", out)
    return needed, paths


class RecordingHandler(http.server.SimpleHTTPRequestHandler):
    requests = []
    lock = threading.Lock()

    def do_GET(self):
        with RecordingHandler.lock:
            RecordingHandler.requests.append(self.path)
        super().do_GET()

    def log_message(self, format, *args):
        pass


class LoopbackServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def start_repository_server(folder):
    handler = lambda *args, **kwargs: RecordingHandler(*args, directory=folder, **kwargs)
    server = LoopbackServer(("127.0.0.1", 0), handler)  # port 0: a free one, chosen by the system
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def requests_seen():
    with RecordingHandler.lock:
        return list(RecordingHandler.requests)


def stop_process(process):
    """Ends a process that this script started, by its own pid."""
    if process.poll() is None:
        os.kill(process.pid, signal.SIGKILL)
        process.wait(timeout=30)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--identity-reader", required=True)
    options = parser.parse_args()

    build = os.path.abspath(options.build_dir)
    source = os.path.abspath(options.source_dir)
    layout_ini = configparser.ConfigParser(interpolation=None)
    layout_ini.read(os.path.join(build, "packaging", "layout.ini"))
    layout = layout_ini["layout"]
    split = lambda key: [v for v in layout[key].split(",") if v]
    version = layout["version"]
    programs = split("programs")
    desktop_programs = split("desktop_programs")
    libraries = split("libraries")
    icon_sizes = [int(s) for s in split("icon_sizes")]
    libdir = layout["libdir"]
    datadir = layout["datadir"]

    work = os.path.join(build, "test-homes", "tst_Package")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    checks = Checks()
    check = checks.check

    # --- the package --------------------------------------------------------------------
    out = os.path.join(work, "cpack")
    result = run([options.cpack, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                  "-B", out], timeout=600)
    if not check(result.returncode == 0, "cpack builds the package"):
        print(result.stdout, result.stderr)
        return finish(checks)
    architecture = run(["dpkg", "--print-architecture"]).stdout.strip()
    debs = sorted(f for f in os.listdir(out) if f.endswith(".deb"))
    expected_name = "%s_%s_%s.deb" % (layout["package"], version, architecture)
    if not check(debs == [expected_name], "one package named %s (found %s)" % (expected_name, debs)):
        return finish(checks)
    deb = os.path.join(out, expected_name)

    fields = {}
    for line in run(["dpkg-deb", "--field", deb]).stdout.splitlines():
        if line and not line[0].isspace() and ":" in line:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    check(fields.get("Package") == layout["package"], "package name %s" % fields.get("Package"))
    check(fields.get("Version") == version, "package version %s equals the project's %s"
          % (fields.get("Version"), version))
    check(fields.get("Architecture") == architecture, "architecture %s" % fields.get("Architecture"))
    check(re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", fields.get("Maintainer", "")) is not None,
          "maintainer with address: %s" % fields.get("Maintainer"))
    depends = fields.get("Depends", "")
    check(re.search(r"\blibqt6core6 \(>= ", depends) and re.search(r"\blibc6 \(>= ", depends),
          "dependencies computed from the binaries: %s" % depends)
    check(re.search(r"\bqt6-translations-l10n\b", depends),
          "the programs depend on Qt's own catalogs for Qt's dialogs: %s" % depends)
    if "Sentrel" in programs:
        check("qml6-module-qtquick" in depends, "the gadget depends on the Qt Quick QML module")
    if "SentrelAdmin" in programs:
        check("pkexec" in fields.get("Recommends", ""), "the configurator recommends pkexec")
    if "SentrelUpdater" in programs:
        check(re.search(r"\blibcurl4 \(>= ", depends) and re.search(r"\bca-certificates\b", depends),
              "the updater depends on libcurl and the system's certificates: %s" % depends)

    listing = run(["dpkg-deb", "--contents", deb]).stdout.splitlines()
    entries = []
    for line in listing:
        parts = line.split(None, 5)
        entries.append((parts[0], parts[1], parts[5].split(" -> ")[0].lstrip(".")))
    check(all(owner == "root/root" for _, owner, _ in entries), "every file belongs to root")
    allowed = ("/etc/", "/etc/xdg/", "/etc/xdg/Kelvora/", layout["active_configuration_dir"] + "/",
               "/usr/", "/usr/bin/", "/usr/lib/", "/usr/share/", "/usr/share/doc/", "/usr/share/man/")
    allowed_trees = ("/usr/bin/", "/usr/%s/" % libdir, "/usr/share/Kelvora/", "/usr/share/doc/%s/"
                     % layout["package"], "/usr/share/applications/", "/usr/share/icons/",
                     "/usr/share/man/man1/", "/usr/share/metainfo/", "/usr/share/mime/",
                     "/usr/share/polkit-1/")
    strays = [path for _, _, path in entries
              if path not in allowed and not any(path.startswith(t) for t in allowed_trees)
              and not any(t.startswith(path) for t in allowed_trees)]
    check(not strays, "nothing outside the suite's folders %s" % strays)
    development = [path for _, _, path in entries
                   if re.search(r"(\.h|\.hpp|\.a|\.cmake|\.pc|\.prl)$|/include/", path)]
    check(not development, "no development files %s" % development)
    modes = {path: mode for mode, _, path in entries}
    for program in programs:
        check(modes.get("/usr/bin/%s" % program) == "-rwxr-xr-x", "program %s, mode 0755" % program)
        check(modes.get("/usr/share/man/man1/%s.1.gz" % program) == "-rw-r--r--", "manual page of %s" % program)
    installed_libraries = sorted(os.path.basename(p) for p in modes
                                 if p.startswith("/usr/%s/" % libdir) and not p.endswith("/"))
    check(installed_libraries == sorted(libraries), "private libraries %s are those the programs link %s"
          % (installed_libraries, sorted(libraries)))
    check(all(modes["/usr/%s/%s" % (libdir, name)] == "-rw-r--r--" for name in installed_libraries),
          "private libraries, mode 0644")
    check(all(mode[0] != "d" or mode == "drwxr-xr-x" for mode, _, _ in entries), "folders, mode 0755")

    # --- the unpacked root ----------------------------------------------------------------
    root = os.path.join(work, "root")
    check(run(["dpkg-deb", "-x", deb, root]).returncode == 0, "package unpacks")
    usr = os.path.join(root, "usr")
    private = os.path.join(usr, libdir)
    env_without_paths = {k: v for k, v in os.environ.items() if k != "LD_LIBRARY_PATH"}
    own = set(libraries)
    for relative in ["bin/%s" % p for p in programs] + ["%s/%s" % (libdir, l) for l in libraries]:
        path = os.path.join(usr, relative)
        needed, search = elf_dynamic(path)
        expected = "$ORIGIN" if relative.startswith(libdir) else \
            "$ORIGIN/" + os.path.relpath("/usr/" + libdir, "/usr/bin")
        check(search == [expected], "%s searches its libraries in %s (%s)" % (relative, expected, search))
        ldd = run(["ldd", path], env=env_without_paths).stdout
        check("not found" not in ldd, "%s finds every library" % relative)
        for name in needed:
            if name in own:
                found = re.search(r"^\s*%s => (\S+)" % re.escape(name), ldd, re.M)
                check(found is not None and os.path.realpath(found.group(1)).startswith(
                    os.path.realpath(private) + "/"), "%s takes %s from the package" % (relative, name))

    info = os.path.join(usr, datadir, "INFOSW.xml")
    reader_env = dict(os.environ, SENTREL_ROOT=os.path.join(work, "reader-home"))
    reader = run([options.identity_reader, info], env=reader_env)
    identity = dict(line.split("=", 1) for line in reader.stdout.splitlines() if "=" in line)
    check(reader.returncode == 0 and identity.get("accepted") == "1",
          "the updater's reader accepts the installed INFOSW (%s)" % reader.stdout.strip())
    check(identity.get("name") == layout["friendly_name"], "INFOSW name %s" % identity.get("name"))
    check(identity.get("version") == version == fields.get("Version"),
          "INFOSW version %s equals the package's %s" % (identity.get("version"), fields.get("Version")))
    check(identity.get("stage") == layout["stage"], "INFOSW stage %s" % identity.get("stage"))
    check(identity.get("package_type") == "3", "a Debian system asks for Debian packages")
    sw_init = ET.parse(info).getroot().find("SW_INIT")
    check(sw_init.findtext("BRAND") == layout["brand"] and sw_init.findtext("BRANDCODE") == layout["brand_code"],
          "INFOSW brand %s %s" % (sw_init.findtext("BRAND"), sw_init.findtext("BRANDCODE")))

    active = os.path.join(root, layout["active_configuration_dir"].lstrip("/"))
    check(os.path.isdir(active) and not os.listdir(active), "the active configuration's folder exists, empty")
    demo = os.path.join(usr, datadir, "demo", "Demo.sxprj")
    check(os.path.isfile(demo) and ET.parse(demo).getroot().tag == "sentrelProject", "demo project installed")

    doc = os.path.join(usr, "share", "doc", layout["package"])
    check(os.path.isfile(os.path.join(doc, "copyright")), "copyright file")
    with gzip.open(os.path.join(doc, "changelog.gz"), "rt") as changelog:
        first = changelog.readline()
    check(first.startswith("%s (%s) " % (layout["package"], version)), "change log of %s: %s"
          % (version, first.strip()))

    # --- MIME type --------------------------------------------------------------------------
    mime_source = os.path.join(usr, "share", "mime", "packages", "sentrel.xml")
    mime = os.path.join(work, "mime")
    os.makedirs(os.path.join(mime, "packages"))
    shutil.copy(mime_source, os.path.join(mime, "packages"))
    check(run(["xmllint", "--noout", mime_source]).returncode == 0, "MIME package is well-formed")
    update = run(["update-mime-database", mime])
    check(update.returncode == 0 and "Failed" not in update.stderr + update.stdout,
          "update-mime-database takes the MIME package")
    globs = open(os.path.join(mime, "globs2")).read() if os.path.exists(os.path.join(mime, "globs2")) else ""
    check(re.search(r"^\d+:text/x-sxprj:\*\.sxprj$", globs, re.M) is not None, "*.sxprj is text/x-sxprj")
    namespaces = open(os.path.join(mime, "XMLnamespaces")).read() \
        if os.path.exists(os.path.join(mime, "XMLnamespaces")) else ""
    check(re.search(r"^ sentrelProject text/x-sxprj$", namespaces, re.M) is not None,
          "a project's root element tells its type")

    # --- desktop entries, icons, metainfo, polkit ------------------------------------------
    applications_source = os.path.join(source, "packaging", "applications")
    handlers = os.path.join(work, "applications")
    os.makedirs(handlers)
    for program in ("Sentrel", "SentrelAdmin"):
        entry_name = "example.kelvora.%s.desktop" % program
        entry_path = os.path.join(applications_source, entry_name)
        shutil.copy(entry_path, handlers)
        validate = run(["desktop-file-validate", entry_path])
        check(validate.returncode == 0 and not validate.stdout.strip(),
              "desktop-file-validate %s %s" % (entry_name, validate.stdout.strip()))
        entry = desktop_entry(entry_path)
        check(entry.get("Exec") == "%s %%f" % program and entry.get("Icon") == program,
              "%s starts %s with a file and shows its icon" % (entry_name, program))
        icons = os.path.join(source, "packaging", "icons", "hicolor")
        for size in icon_sizes:
            icon = os.path.join(icons, "%dx%d" % (size, size), "apps", program + ".png")
            check(os.path.exists(icon) and png_size(icon) == (size, size), "icon %s %dx%d" % (program, size, size))
        svg = os.path.join(icons, "scalable", "apps", program + ".svg")
        check(run(["xmllint", "--noout", svg]).returncode == 0, "scalable icon %s" % program)
        metainfo = os.path.join(build, "packaging", "example.kelvora.%s.metainfo.xml" % program)
        appstream = run(["appstreamcli", "validate", "--no-net", metainfo])
        check(appstream.returncode == 0, "appstreamcli validate %s %s"
              % (os.path.basename(metainfo), appstream.stdout.strip().splitlines()[-1:]))
        release = ET.parse(metainfo).getroot().find("releases/release")
        check(release is not None and release.get("version") == version, "metainfo release %s" % version)

        installed = program in desktop_programs
        check((program in programs) == installed, "%s has its desktop files exactly when it is built" % program)
        if not installed:
            continue
        for path in (os.path.join(usr, "share", "applications", entry_name),
                     os.path.join(usr, "share", "metainfo", "example.kelvora.%s.metainfo.xml" % program),
                     os.path.join(usr, "share", "icons", "hicolor", "scalable", "apps", program + ".svg")):
            check(os.path.isfile(path), "installed %s" % os.path.relpath(path, root))
        for size in icon_sizes:
            icon = os.path.join(usr, "share", "icons", "hicolor", "%dx%d" % (size, size), "apps", program + ".png")
            check(os.path.isfile(icon) and png_size(icon) == (size, size), "installed icon %s %d" % (program, size))
        installed_entry = desktop_entry(os.path.join(usr, "share", "applications", entry_name))
        check(os.access(os.path.join(usr, "bin", installed_entry["Exec"].split()[0]), os.X_OK),
              "%s's program is installed" % entry_name)

    # The file manager opens a project with the configurator, and only with it.
    check(run(["update-desktop-database", handlers]).returncode == 0, "update-desktop-database")
    cache = open(os.path.join(handlers, "mimeinfo.cache")).read()
    check(re.search(r"^text/x-sxprj=example\.kelvora\.SentrelAdmin\.desktop;$", cache, re.M) is not None,
          "projects open with the configurator")

    policy_source = os.path.join(source, "packaging", "polkit", "example.kelvora.sentrel.activation.policy")
    dtd = "/usr/share/polkit-1/policyconfig-1.dtd"
    lint = ["xmllint", "--noout"] + (["--dtdvalid", dtd] if os.path.exists(dtd) else []) + [policy_source]
    check(run(lint).returncode == 0, "polkit policy %s" % ("valid" if os.path.exists(dtd) else "well-formed"))
    execs = {}
    for action in ET.parse(policy_source).getroot().findall("action"):
        notes = {a.get("key"): a.text for a in action.findall("annotate")}
        execs[notes.get("org.freedesktop.policykit.exec.path")] = notes.get("org.freedesktop.policykit.exec.argv1")
    check(execs == {"/bin/mkdir": "-p", "/bin/cp": "-f", "/bin/mv": "-f"},
          "polkit actions for the activation's three commands %s" % execs)
    policy_installed = os.path.join(usr, "share", "polkit-1", "actions", os.path.basename(policy_source))
    check(os.path.isfile(policy_installed) == ("SentrelAdmin" in programs),
          "polkit policy installed exactly with the configurator")

    # --- lintian --------------------------------------------------------------------------
    if shutil.which("lintian"):
        lintian = run(["lintian", "--fail-on", "error", "--tag-display-limit", "0", deb], timeout=600)
        print(lintian.stdout.strip())
        if not check(lintian.returncode == 0, "lintian finds no error"):
            print(lintian.stderr.strip())

    # --- the installed updater against a repository made from the package ----------------
    check_updater(checks, options, source, work, usr, deb, version, datadir)
    return finish(checks)


def start_private_display():
    """An X server of this check's own, so that no other test's windows, pointer moves or
    focus changes reach the updater's question. None where Xvfb is missing."""
    if not shutil.which("Xvfb"):
        return None, None
    reader, writer = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(writer,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writer)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(reader, 64)
        if not chunk:
            break
        number += chunk
    os.close(reader)
    if not number.strip():
        stop_process(server)
        return None, None
    return server, ":" + number.decode().strip()


def check_updater(checks, options, source, work, usr, deb, version, datadir):
    if "SentrelUpdater" not in os.listdir(os.path.join(usr, "bin")):
        return
    server, display = start_private_display()
    previous = os.environ.get("DISPLAY")
    if display:
        os.environ["DISPLAY"] = display
    try:
        run_updater_checks(checks, options, source, work, usr, deb, version, datadir)
    finally:
        if server:
            # SIGTERM lets the X server remove its lock file and socket.
            server.terminate()
            try:
                server.wait(timeout=30)
            except subprocess.TimeoutExpired:
                stop_process(server)
        if previous is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = previous


def run_updater_checks(checks, options, source, work, usr, deb, version, datadir):
    check = checks.check
    if not os.environ.get("DISPLAY") or not shutil.which("xdotool"):
        check(False, "the updater's runs need an X server and xdotool")
        return
    repository = os.path.join(work, "repository")
    made = run([sys.executable, os.path.join(source, "scripts", "make-update-repository"), repository, deb])
    check(made.returncode == 0, "make-update-repository takes the package %s" % made.stderr.strip())
    kit = ET.parse(os.path.join(repository, "Sentrel", "check.xml")).getroot().find("KIT")
    check(kit is not None and kit.findtext("FILE_NAME") == os.path.basename(deb)
          and int(kit.findtext("SIZE")) == os.path.getsize(deb)
          and "%s.%s.%s" % tuple(kit.findtext("VERSION/" + t) for t in "VRB") == version,
          "the repository describes the package")

    server = start_repository_server(repository)
    home = os.path.join(work, "home")
    env = {k: v for k, v in os.environ.items()
           if k not in ("SENTREL_ROOT", "LD_LIBRARY_PATH") and not k.lower().endswith("_proxy")}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
               QT_QPA_PLATFORM="xcb", no_proxy="127.0.0.1")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    settings = os.path.join(env["XDG_CONFIG_HOME"], "Kelvora", "installation.ini")
    os.makedirs(os.path.dirname(settings))
    with open(settings, "w") as out:
        out.write("[Installation]\nsoftwareUpdateLink=http://127.0.0.1:%d\n" % server.server_address[1])
    caller = os.path.join(home, "caller.ini")
    with open(caller, "w") as out:
        out.write("[General]\nkeep=1\n")
    updater = os.path.join(usr, "bin", "SentrelUpdater")
    arguments = [updater, "/inifile", caller, "/autoupdate"]
    check_url = "/Sentrel/check.xml"
    kit_url = "/Sentrel/" + os.path.basename(deb)

    try:
        # The installed version is the repository's: the automatic check ends silently.
        process = subprocess.Popen(arguments, env=env)
        try:
            code = process.wait(timeout=PROCESS_TIMEOUT)
        except subprocess.TimeoutExpired:
            code = None
        stop_process(process)
        check(code == 0, "up to date: the automatic check ends by itself with code 0 (%s)" % code)
        check(check_url in requests_seen(), "the updater asked the loopback repository")
        check(open(caller).read() == "[General]\nkeep=1\n", "up to date: the caller's settings unchanged")

        # An older installation: the updater offers the package as the newer kit.
        older = older_version(version)
        info = os.path.join(usr, datadir, "INFOSW.xml")
        text = open(info).read()
        v, r, b = older.split(".")
        text = re.sub(r"<V>\d+</V>", "<V>%s</V>" % v, text)
        text = re.sub(r"<R>\d+</R>", "<R>%s</R>" % r, text)
        text = re.sub(r"<B>\d+</B>", "<B>%s</B>" % b, text)
        with open(info, "w") as out:
            out.write(text)
        before = len(requests_seen())
        process = subprocess.Popen(arguments, env=env)
        # The question is the first and only window of an automatic check.
        window = wait_for_window(process)
        check(window is not None, "installed %s, repository %s: the updater asks" % (older, version))
        if window:
            # Escape closes the question as "No"; the answer goes into the caller's settings.
            run(["xdotool", "key", "--window", window, "Escape"])
        try:
            code = process.wait(timeout=PROCESS_TIMEOUT)
        except subprocess.TimeoutExpired:
            code = None
        stop_process(process)
        check(code == 0, "after the answer the updater ends with code 0 (%s)" % code)
        answered = open(caller).read()
        check(re.search(r"^show_updates_on_startup=true$", answered, re.M) is not None
              and "keep=1" in answered, "the answer is written into the caller's settings")
        later = requests_seen()[before:]
        check(check_url in later and kit_url not in later, "the kit is not fetched without a yes (%s)" % later)
    finally:
        server.shutdown()
        server.server_close()


def wait_for_window(process):
    """The first visible window of the process, looked for until it shows or the process ends."""
    deadline = time.monotonic() + PROCESS_TIMEOUT
    while process.poll() is None and time.monotonic() < deadline:
        found = run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)])
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.2)
    return None


def older_version(version):
    numbers = [int(n) for n in version.split(".")]
    for i in (2, 1, 0):
        if numbers[i] > 0:
            numbers[i] -= 1
            numbers[i + 1:] = [0] * (2 - i)
            return ".".join(str(n) for n in numbers)
    raise SystemExit("version 0.0.0 has no older version")


def finish(checks):
    print("package checks passed: %d, failed: %d" % (checks.passed, len(checks.failures)))
    for failure in checks.failures:
        print("failed: %s" % failure)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
