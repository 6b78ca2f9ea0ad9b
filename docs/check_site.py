#!/usr/bin/env python3
"""Checks a built reference site.

    check_site.py SITE                 every page and image exists and is not
                                       empty, every internal link resolves
    check_site.py SITE --browser CHROMIUM [--shots DIR]
                                       headless Chromium renders the index and
                                       three pages to PNG, and none is blank

Exit 0 when everything holds, 1 with one line per fault otherwise.
"""
import argparse
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

EXPECTED_NUMBERS = 461
EXPECTED_ENTRIES = 51
# The pages the browser renders: the index, a moving average, the number the
# warm-up shading matters most for, and a named entry with parameters.
RENDERED = ["index.html", "n/0.html", "n/343.html", "e/RSI.html"]


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets = []
        self.images = []

    def handle_starttag(self, tag, attrs):
        for key, value in attrs:
            if key in ("href", "src") and value:
                self.targets.append(value)
                if tag == "img" and key == "src":
                    self.images.append(value)


def internal(target):
    parsed = urllib.parse.urlparse(target)
    return not parsed.scheme and not parsed.netloc and parsed.path != ""


def check_files(site):
    faults = []
    pages = []
    for folder, _, files in os.walk(site):
        pages += [os.path.join(folder, f) for f in files if f.endswith(".html")]
    numbers = [p for p in pages if os.path.basename(os.path.dirname(p)) == "n"]
    entries = [p for p in pages if os.path.basename(os.path.dirname(p)) == "e"]
    if len(numbers) != EXPECTED_NUMBERS:
        faults.append(f"{len(numbers)} number pages, expected {EXPECTED_NUMBERS}")
    if len(entries) != EXPECTED_ENTRIES:
        faults.append(f"{len(entries)} entry pages, expected {EXPECTED_ENTRIES}")
    if not os.path.isfile(os.path.join(site, "index.html")):
        faults.append("no index.html")
    for page in pages:
        if os.path.getsize(page) == 0:
            faults.append(f"{page}: empty")
            continue
        parser = Links()
        with open(page, encoding="utf-8") as f:
            parser.feed(f.read())
        if page in numbers + entries and len(parser.images) != 1:
            faults.append(f"{page}: {len(parser.images)} images, expected one chart")
        for target in parser.targets:
            if not internal(target):
                continue
            path = os.path.normpath(os.path.join(os.path.dirname(page), urllib.parse.unquote(urllib.parse.urlparse(target).path)))
            if not os.path.isfile(path):
                faults.append(f"{page}: link {target} does not resolve")
            elif os.path.getsize(path) == 0:
                faults.append(f"{page}: {target} is empty")
            elif target.endswith(".svg"):
                with open(path, "rb") as f:
                    start = f.read(200)
                if b"<svg" not in start and b"<?xml" not in start:
                    faults.append(f"{page}: {target} is not an SVG image")
    return faults, len(pages)


def rendered_faults(png, name):
    """A blank rendering has one or two colours; a page with text, a table
    and a chart has many, and no single colour covers nearly all of it."""
    from PIL import Image
    image = Image.open(png).convert("RGB")
    width, height = image.size
    if width < 200 or height < 200:
        return [f"{name}: rendering is only {width}x{height}"]
    colours = image.getcolors(maxcolors=1 << 20) or []
    if len(colours) < 16:
        return [f"{name}: rendering has {len(colours)} colours (blank?)"]
    most = max(count for count, _ in colours)
    if most > 0.985 * width * height:
        return [f"{name}: one colour covers {100.0 * most / (width * height):.1f} % of the rendering"]
    return []


def check_browser(site, browser, shots):
    faults = []
    profile = tempfile.mkdtemp(prefix="zentrik-chromium-")
    try:
        for name in RENDERED:
            png = os.path.join(shots, name.replace("/", "_").replace(".html", ".png"))
            if os.path.exists(png):
                os.remove(png)
            url = "file://" + urllib.parse.quote(os.path.abspath(os.path.join(site, name)))
            command = [browser, "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                       "--disable-component-update", "--disable-sync", "--no-first-run",
                       f"--user-data-dir={profile}", "--hide-scrollbars", "--window-size=1200,1400",
                       f"--screenshot={png}", url]
            run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
            if not os.path.isfile(png) or os.path.getsize(png) == 0:
                tail = run.stdout.decode("utf-8", "replace").strip().splitlines()[-3:]
                faults.append(f"{name}: no screenshot (exit {run.returncode}): {' / '.join(tail)}")
                continue
            faults += rendered_faults(png, name)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("site")
    parser.add_argument("--browser", help="Chromium to render with")
    parser.add_argument("--shots", help="folder for the renderings (default: a temporary one)")
    args = parser.parse_args()
    if not os.path.isdir(args.site):
        print(f"check_site.py: no site at {args.site} (build the target docs)")
        return 1
    if args.browser:
        shots = args.shots or tempfile.mkdtemp(prefix="zentrik-shots-")
        os.makedirs(shots, exist_ok=True)
        faults = check_browser(args.site, args.browser, shots)
        summary = f"{len(RENDERED)} pages rendered into {shots}"
    else:
        faults, pages = check_files(args.site)
        summary = f"{pages} pages checked"
    for fault in faults:
        print(fault)
    print(f"check_site.py: {summary}, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
