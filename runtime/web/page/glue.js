// The page's side of the web platform: the form's window as a positioned
// <div>, each control a DOM element inside it, the drawings on a <canvas>,
// the menus, the message box, the live region and the queue of what the
// player did. The C++ side (runtime/web/) calls these through Module.page and
// takes the player's doings from the queue in its wait, so that no handler of
// the game ever runs inside a DOM event.
// A string of the page as the C++ side takes it: UTF-8 in memory made with
// malloc, which the taker frees.
function minarisNewString(text) {
  var size = lengthBytesUTF8(text) + 1;
  var into = _malloc(size);
  stringToUTF8(text, into, size);
  return into;
}

Module['page'] = (function () {
  'use strict';
  var page = {};
  var elements = [null];       // peer id -> element; 0 is no element
  var queue = [];              // [kind, target, value] of what the player did
  var wakeUp = null;           // resolves the wait when something comes
  var keys = [];               // {chord, handle, focus, control, leftToText}
  var sequences = [];          // {chord, handle}
  var formBox = null;          // the form's window
  var canvas = null;
  var scale = 1;               // the form's box scaled to the viewport
  var ended = false;
  // A run of minaris.runScript: its own instance, its form in a stage of its
  // own off the page, its clipboard kept here rather than the system's.
  var scripted = !!Module['scriptRun'];
  page.scripted = scripted;
  page.clipboard = { text: null, formats: [] };

  // The kinds of queued doings, as runtime/web/PageEvents.h numbers them.
  var Event = { Peer: 1, Form: 2, Key: 3, Menu: 4, Ratio: 5, Script: 6 };
  var PeerEvent = { Pressed: 0, Edited: 1, Picked: 2, Scrolled: 3, Clicked: 4, DoubleClicked: 5,
                    FocusIn: 6, FocusOut: 7, TimerTick: 8 };
  var FormEvent = { MouseDown: 0, MouseUp: 1, Click: 2, DblClick: 3, MouseMove: 4, SetFocus: 5, KillFocus: 6,
                    SystemMenu: 7, CommandMenu: 8 };

  function push(kind, target, value) {
    queue.push([kind, target, value || 0]);
    if (wakeUp) {
      var wake = wakeUp;
      wakeUp = null;
      wake();
    }
  }
  page.push = push;
  page.Event = Event;

  page.takeEvent = function (into) {
    if (!queue.length) return 0;
    var e = queue.shift();
    HEAP32[(into >> 2)] = e[1];
    HEAP32[(into >> 2) + 1] = e[2];
    return e[0];
  };
  page.pending = function () { return queue.length > 0; };
  page.waitForEvent = function () {
    if (queue.length) return Promise.resolve();
    return new Promise(function (resolve) { wakeUp = resolve; });
  };
  // A turn for the browser without the clamping of setTimeout: input,
  // timers and rendering all get their chance between two tasks.
  var channel = new MessageChannel();
  var turns = [];
  channel.port1.onmessage = function () { var t = turns.shift(); if (t) t(); };
  page.yieldTurn = function () {
    return new Promise(function (resolve) { turns.push(resolve); channel.port2.postMessage(0); });
  };

  function stage() {
    if (scripted) return Module['scriptRun'].stage;
    return document.getElementById('minaris-stage') || document.body;
  }

  // The form's own area: pointer doings that no control took.
  function ownArea(event) { return event.target === formBox || event.target === canvas; }

  var longPress = null;
  function openMenuFor(event) {
    push(Event.Form, 0, event.ctrlKey ? FormEvent.CommandMenu : FormEvent.SystemMenu);
    page.menuPoint = { x: event.clientX, y: event.clientY };
  }

  page.createWindow = function () {
    formBox = document.createElement('div');
    formBox.className = 'minaris-form';
    formBox.setAttribute('role', 'group');
    formBox.tabIndex = -1;
    canvas = document.createElement('canvas');
    canvas.className = 'minaris-surface';
    canvas.setAttribute('aria-hidden', 'true');
    formBox.appendChild(canvas);
    formBox.addEventListener('mousedown', function (e) {
      if (ownArea(e) && (e.button === 0 || e.button === 2)) push(Event.Form, 0, FormEvent.MouseDown);
    });
    formBox.addEventListener('mouseup', function (e) {
      if (ownArea(e) && (e.button === 0 || e.button === 2)) {
        push(Event.Form, 0, FormEvent.MouseUp);
        push(Event.Form, 0, FormEvent.Click);
      }
    });
    formBox.addEventListener('dblclick', function (e) { if (ownArea(e)) push(Event.Form, 0, FormEvent.DblClick); });
    formBox.addEventListener('mousemove', function (e) { if (ownArea(e)) push(Event.Form, 0, FormEvent.MouseMove); });
    formBox.addEventListener('contextmenu', function (e) {
      // The page's own menu never shows over the form; a long press on a
      // touch screen comes as this too.
      e.preventDefault();
      if (longPress) { clearTimeout(longPress.timer); longPress = null; }
      if (ownArea(e)) openMenuFor(e);
    });
    // A long press where the browser sends no context menu for it.
    formBox.addEventListener('pointerdown', function (e) {
      if (e.pointerType !== 'touch' || !ownArea(e)) return;
      var at = { clientX: e.clientX, clientY: e.clientY, ctrlKey: false };
      longPress = { timer: setTimeout(function () { longPress = null; openMenuFor(at); }, 600) };
    });
    ['pointerup', 'pointercancel', 'pointermove'].forEach(function (name) {
      formBox.addEventListener(name, function (e) {
        if (longPress && (name !== 'pointermove' || Math.abs(e.movementX) + Math.abs(e.movementY) > 8)) {
          clearTimeout(longPress.timer);
          longPress = null;
        }
      });
    });
    formBox.addEventListener('focus', function () { push(Event.Form, 0, FormEvent.SetFocus); });
    formBox.addEventListener('blur', function () { push(Event.Form, 0, FormEvent.KillFocus); });
    document.addEventListener('keydown', onKey, true);
    stage().appendChild(formBox);
    if (!scripted) {
      watchRatio();
      window.addEventListener('resize', fitToViewport);
    }
    return 0;
  };

  page.setTitle = function (title) {
    page.title = title;
    if (formBox) formBox.setAttribute('aria-label', title);
    if (scripted) return;
    var heading = document.getElementById('minaris-title');
    if (heading) heading.textContent = title;
    document.title = title;
    if (formBox) formBox.setAttribute('aria-label', title);
  };

  page.resizeClient = function (width, height) {
    formBox.style.width = width + 'px';
    formBox.style.height = height + 'px';
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    fitToViewport();
  };

  page.show = function () {
    formBox.hidden = false;
    document.body.classList.add('minaris-running');
  };

  page.setMinimized = function (minimized) {
    formBox.classList.toggle('minaris-minimized', minimized);
    if (scripted) return;
    var restore = document.getElementById('minaris-restore');
    if (restore) {
      restore.hidden = !minimized;
      restore.onclick = function () { push(Event.Menu, 0, 0); };
    }
  };

  // On a narrow screen the form is scaled whole to the viewport's width, so
  // that nothing scrolls sideways; its canvas then holds as many of the
  // display's pixels as the scale shows, so lines stay sharp.
  function fitToViewport() {
    if (!formBox) return;
    var width = parseInt(formBox.style.width, 10) || 1;
    var height = parseInt(formBox.style.height, 10) || 1;
    var room = document.documentElement.clientWidth - 16;
    var next = scripted ? 1 : Math.min(1, room / width);
    if (!(next > 0)) next = 1;
    var box = stage();
    formBox.style.transform = next < 1 ? 'scale(' + next + ')' : '';
    box.style.width = Math.ceil(width * next) + 'px';
    box.style.height = Math.ceil(height * next) + 'px';
    if (next !== scale) {
      scale = next;
      push(Event.Ratio, 0, 0);
    }
  }
  page.fitToViewport = fitToViewport;

  function watchRatio() {
    var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    var changed = function () {
      query.removeEventListener('change', changed);
      push(Event.Ratio, 0, 0);
      watchRatio();
    };
    query.addEventListener('change', changed);
  }

  // The display's pixels to each of the form's, as the canvas shows them.
  page.ratio = function () { return (window.devicePixelRatio || 1) * scale; };

  // The picture: an RGBA buffer of the display's pixels.
  page.paint = function (pointer, width, height) {
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    var context = canvas.getContext('2d');
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4);
    context.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
  };

  // ---- Controls ----
  var Shape = { PushButton: 0, OptionButton: 1, CheckBox: 2, BitmapButton: 3, Frame: 4, Label: 5, Item: 6,
                EditLine: 7, EditArea: 8, List: 9, DropDownCombo: 10, SimpleCombo: 11, ScrollBar: 12,
                Picture: 13, Hidden: 14 };

  function report(id, event) { push(Event.Peer, id, event); }

  // An edit box holds as many bytes as the runtime's boxes do, counted as the
  // game keeps its text: code page 932, a line's end as CR LF. The runtime
  // tells the bound and which units of the basic plane take two bytes.
  var editBound = { most: 8192, twoByteUnits: null };
  page.setEditBound = function (most, twoByteUnits) {
    editBound.most = most;
    editBound.twoByteUnits = twoByteUnits;
  };
  function isHigh(unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
  function isLow(unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
  function unitsAt(text, at) {
    return isHigh(text.charCodeAt(at)) && at + 1 < text.length && isLow(text.charCodeAt(at + 1)) ? 2 : 1;
  }
  // A character outside the basic plane, or a lone surrogate, is kept as '?'.
  function bytesAt(text, at, units) {
    var unit = text.charCodeAt(at);
    if (unit < 0x80) return unit === 10 ? 2 : 1;
    if (units === 2 || isHigh(unit) || isLow(unit)) return 1;
    var bits = editBound.twoByteUnits;
    if (!bits) return 2;
    return (bits[unit >> 3] >> (unit & 7)) & 1 ? 2 : 1;
  }
  function keptBytes(text) {
    var bytes = 0;
    for (var at = 0; at < text.length;) {
      var units = unitsAt(text, at);
      bytes += bytesAt(text, at, units);
      at += units;
    }
    return bytes;
  }
  // The longest start of text, whole characters, of at most room bytes.
  function startWithin(text, room) {
    var at = 0;
    while (at < text.length) {
      var units = unitsAt(text, at);
      var bytes = bytesAt(text, at, units);
      if (bytes > room) break;
      room -= bytes;
      at += units;
    }
    return text.substring(0, at);
  }
  // What is typed, pasted or dropped goes in as far as there is room, the
  // selection replaced; a key with no room does nothing.
  function insertWithin(element, e) {
    if (e.isComposing || e.inputType === 'insertCompositionText') return;
    var text = null;
    if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') text = '\n';
    else if (e.inputType === 'insertText') text = e.data;
    // A line's pasted line ends are the field's to drop, and a drop goes
    // where it falls, not at the caret: both are measured after.
    else if (element.tagName === 'TEXTAREA' && /^(insertFromPaste|insertReplacementText)$/.test(e.inputType))
      text = e.data !== null ? e.data : (e.dataTransfer ? e.dataTransfer.getData('text/plain') : null);
    if (text === null || text === undefined) return;
    var value = element.value;
    var selected = value.substring(element.selectionStart, element.selectionEnd);
    var room = Math.max(0, editBound.most - (keptBytes(value) - keptBytes(selected)));
    var fitting = startWithin(text, room);
    if (fitting.length === text.length) return;
    e.preventDefault();
    if (fitting) document.execCommand('insertText', false, fitting);
  }
  // After any change: a text past the bound (an input method's word, a
  // paste into a line) keeps what was there and as much of what came as
  // fits. True when it had to be cut.
  function holdWithin(element) {
    var value = element.value;
    if (keptBytes(value) <= editBound.most) {
      element.kept = value;
      return false;
    }
    var old = element.kept;
    var start = 0;
    while (start < old.length && start < value.length && old.charCodeAt(start) === value.charCodeAt(start)) ++start;
    if (start > 0 && isHigh(value.charCodeAt(start - 1))) --start;
    var end = 0;
    while (end < old.length - start && end < value.length - start &&
           old.charCodeAt(old.length - 1 - end) === value.charCodeAt(value.length - 1 - end)) ++end;
    if (end > 0 && isLow(value.charCodeAt(value.length - end))) --end;
    var head = value.substring(0, start);
    var tail = value.substring(value.length - end);
    var room = Math.max(0, editBound.most - keptBytes(head) - keptBytes(tail));
    var fitting = startWithin(value.substring(start, value.length - end), room);
    element.value = head + fitting + tail;
    element.setSelectionRange(start + fitting.length, start + fitting.length);
    element.kept = element.value;
    return true;
  }

  page.createControl = function (shape, parent, visible, enabled, options) {
    var id = elements.length;
    var element;
    var text = null;
    switch (shape) {
      case Shape.PushButton:
      case Shape.BitmapButton:
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'minaris-button';
        text = document.createElement('span');
        element.appendChild(text);
        element.addEventListener('click', function () { report(id, PeerEvent.Pressed); });
        break;
      case Shape.OptionButton:
      case Shape.CheckBox: {
        element = document.createElement('label');
        element.className = 'minaris-check';
        var box = document.createElement('input');
        box.type = shape === Shape.OptionButton ? 'radio' : 'checkbox';
        if (shape === Shape.OptionButton) box.name = 'minaris-group-' + parent + '-' + (options >> 8);
        element.appendChild(box);
        text = document.createElement('span');
        element.appendChild(text);
        box.addEventListener('click', function () { report(id, PeerEvent.Pressed); });
        element.input = box;
        break;
      }
      case Shape.EditLine:
      case Shape.EditArea:
        element = document.createElement(shape === Shape.EditArea ? 'textarea' : 'input');
        if (shape === Shape.EditLine) element.type = (options & 1) ? 'password' : 'text';
        element.className = 'minaris-edit';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.digitsOnly = !!(options & 2);
        element.letterCase = (options >> 2) & 3;
        if (options & 16) element.classList.add('minaris-sunken');
        element.kept = '';
        element.addEventListener('beforeinput', function (e) {
          if (element.digitsOnly && e.data && /[^0-9]/.test(e.data)) {
            e.preventDefault();
            return;
          }
          insertWithin(element, e);
        });
        element.addEventListener('input', function (e) {
          if (element.letterCase) {
            var at = element.selectionStart;
            element.value = element.letterCase === 1 ? element.value.toUpperCase() : element.value.toLowerCase();
            element.setSelectionRange(at, at);
          }
          // An input method's word is measured once it is chosen.
          if (!e.isComposing) holdWithin(element);
          report(id, PeerEvent.Edited);
        });
        element.addEventListener('compositionend', function () {
          if (holdWithin(element)) report(id, PeerEvent.Edited);
        });
        element.addEventListener('focus', function () { report(id, PeerEvent.FocusIn); });
        element.addEventListener('blur', function () { report(id, PeerEvent.FocusOut); });
        break;
      case Shape.Frame:
        element = document.createElement('fieldset');
        element.className = 'minaris-frame';
        text = document.createElement('legend');
        element.appendChild(text);
        break;
      case Shape.Label:
      case Shape.Item: {
        element = document.createElement('div');
        element.className = 'minaris-label';
        var lead = document.createElement('span');
        lead.className = 'minaris-lead';
        element.appendChild(lead);
        text = document.createElement('span');
        text.className = 'minaris-text';
        element.appendChild(text);
        element.lead = lead;
        var align = options & 3;
        element.classList.add(['minaris-wrapped', 'minaris-left', 'minaris-centre', 'minaris-right'][align]);
        if (options & 4) element.classList.add('minaris-bordered');
        if (shape === Shape.Label) {
          element.addEventListener('mousedown', function (e) { if (e.button === 0) report(id, PeerEvent.Clicked); });
          element.addEventListener('dblclick', function () { report(id, PeerEvent.DoubleClicked); });
        }
        break;
      }
      case Shape.List:
      case Shape.DropDownCombo:
      case Shape.SimpleCombo:
        element = document.createElement('select');
        element.className = 'minaris-list';
        element.addEventListener('change', function () { report(id, PeerEvent.Picked); });
        break;
      case Shape.ScrollBar:
        element = document.createElement('input');
        element.type = 'range';
        element.className = 'minaris-scroll';
        element.addEventListener('input', function () { report(id, PeerEvent.Scrolled); });
        break;
      case Shape.Picture:
        element = document.createElement('canvas');
        element.className = 'minaris-picture';
        break;
      default:
        element = document.createElement('div');
        element.hidden = true;
        break;
    }
    element.classList.add('minaris-control');
    element.textPart = text;
    element.hidden = element.hidden || !visible;
    setEnabled(element, enabled);
    var into = parent ? elements[parent] : formBox;
    (into || formBox).appendChild(element);
    elements.push(element);
    return id;
  };

  function setEnabled(element, enabled) {
    if ('disabled' in element) element.disabled = !enabled;
    if (element.input) element.input.disabled = !enabled;
    element.classList.toggle('minaris-disabled', !enabled);
  }

  page.destroyControl = function (id) {
    var element = elements[id];
    if (!element) return;
    if (element.timer) clearInterval(element.timer);
    if (element.parentNode) element.parentNode.removeChild(element);
    elements[id] = null;
  };
  page.setControlName = function (id, name) { if (elements[id]) elements[id].dataset.control = name; };
  page.setBounds = function (id, left, top, width, height) {
    var s = elements[id].style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
    fitText(elements[id]);
  };
  page.setEnabled = function (id, enabled) { setEnabled(elements[id], enabled); };
  page.setVisible = function (id, visible) { elements[id].hidden = !visible; };
  page.setColors = function (id, text, back) {
    var s = elements[id].style;
    s.color = text;
    s.backgroundColor = back;
  };
  // Narrowed text is laid out in a box as much wider as the stretch narrows
  // it, then scaled back to the control's width about the side (or the
  // middle) that its alignment keeps.
  function applyStretch(element, stretch) {
    var part = element.textPart;
    var wider = 100 * 100 / stretch - 100;
    var right = element.classList.contains('minaris-right');
    var centre = element.classList.contains('minaris-centre');
    part.style.display = stretch !== 100 ? 'block' : '';
    part.style.width = stretch !== 100 ? (100 + wider) + '%' : '';
    part.style.marginLeft = stretch !== 100 ? (right ? -wider : centre ? -wider / 2 : 0) + '%' : '';
    part.style.transform = stretch !== 100 ? 'scaleX(' + stretch / 100 + ')' : '';
    part.style.transformOrigin = right ? 'right top' : centre ? 'center top' : 'left top';
  }
  // The narrowest a label's line is condensed to, in percent of its width.
  var narrowestFit = 70;
  // The stretch a label's text is drawn at: its face's, or, for one line a
  // little wider than the label, that narrowed just enough for the line to
  // fit. A line that would need more than the narrowest fit, a text of
  // several lines, in a label that wraps a text it can break (anything but
  // printable ASCII without blanks), and any text but the caption the label
  // was made with keep the face's stretch and are clipped as ever.
  function labelStretch(element) {
    var face = element.stretch || 100;
    var text = element.textPart.textContent;
    // Only the caption the label was made with (the form's design) is
    // fitted; a text the program puts in later, such as the order of
    // operations growing with every move, is drawn as it always was.
    if (element.textsGiven > 1) return face;
    if (!element.classList.contains('minaris-label') || !text || text.indexOf('\n') >= 0) return face;
    if (!element.classList.contains('minaris-left') && !/^[!-~]+$/.test(text)) return face;
    var width = parseFloat(element.style.width) - (element.classList.contains('minaris-bordered') ? 2 : 0);
    // A character is at least a pixel wide however condensed: a longer text
    // (the order of operations after many moves) is not measured.
    if (!(width > 0) || text.length > width) return face;
    var css = element.style.font || getComputedStyle(element).font;
    var natural = measureContext(css).measureText(text).width * face / 100;
    if (natural <= width) return face;
    var fitted = Math.floor(face * width / natural);
    return fitted >= face * narrowestFit / 100 ? fitted : face;
  }
  function fitText(element) {
    if (!element || !element.textPart) return;
    var stretch = labelStretch(element);
    if (stretch === element.drawnStretch) return;
    element.drawnStretch = stretch;
    applyStretch(element, stretch);
  }
  page.setFont = function (id, css, stretch, underline, strike) {
    var element = id ? elements[id] : formBox;
    element.style.font = css;
    var decoration = [];
    if (underline) decoration.push('underline');
    if (strike) decoration.push('line-through');
    element.style.textDecoration = decoration.join(' ');
    element.stretch = stretch;
    if (element.textPart) {
      element.drawnStretch = undefined;
      fitText(element);
    }
  };
  page.setText = function (id, value) {
    var element = elements[id];
    if (element.tagName === 'INPUT' || element.tagName === 'TEXTAREA') {
      // The runtime gives no more than a box holds; a longer text is cut
      // as a paste would be.
      element.value = keptBytes(value) <= editBound.most ? value : startWithin(value, editBound.most);
      element.kept = element.value;
      // A box that the program fills with a number (the count box's " 6")
      // is one for numbers: a phone offers its numeric keys for it from then
      // on, whatever the player leaves in it.
      if (element.type === 'text' && (element.digitsOnly || /^\s*[0-9]+\s*$/.test(value))) element.inputMode = 'numeric';
    } else if (element.textPart) {
      element.textsGiven = (element.textsGiven || 0) + 1;
      element.textPart.textContent = value;
      element.classList.toggle('minaris-blank', !value.trim());
      fitText(element);
    }
  };
  page.getText = function (id) {
    var element = elements[id];
    if (element.tagName === 'INPUT' || element.tagName === 'TEXTAREA') return element.value;
    if (element.tagName === 'SELECT') return element.selectedIndex >= 0 ? element.options[element.selectedIndex].text : '';
    return element.textPart ? element.textPart.textContent : '';
  };
  page.setSpokenName = function (id, name) {
    var element = elements[id];
    if (element.lead) element.lead.textContent = name ? name + ': ' : '';
    else if (name) element.setAttribute('aria-label', name);
    else element.removeAttribute('aria-label');
  };
  page.setSpokenDescription = function (id, description) {
    if (description) elements[id].setAttribute('aria-description', description);
    else elements[id].removeAttribute('aria-description');
  };
  page.setLabelFor = function (id, named) {
    var target = elements[named];
    if (!target) return;
    if (!elements[id].id) elements[id].id = 'minaris-control-' + id;
    target.setAttribute('aria-labelledby', elements[id].id);
  };
  page.setTimer = function (id, interval) {
    var element = elements[id];
    if (element.timer) clearInterval(element.timer);
    element.timer = interval > 0 ? setInterval(function () { report(id, PeerEvent.TimerTick); }, interval) : 0;
  };
  page.setTip = function (id, tip) { elements[id].title = tip; };
  page.setCursor = function (id, css) { (id ? elements[id] : formBox).style.cursor = css; };

  // A click as the mouse makes it, for the keys that press a button.
  page.clickControl = function (id) {
    var element = elements[id];
    if (!element || element.hidden || element.disabled) return;
    (element.input || element).click();
  };
  page.focusControl = function (id) {
    var element = elements[id];
    if (!element || element.hidden || element.disabled) return;
    element.focus();
    if (element.select) element.select();
  };
  page.focusedControl = function () {
    for (var id = 1; id < elements.length; ++id) {
      var element = elements[id];
      if (element && (element === document.activeElement || element.contains(document.activeElement))) return id;
    }
    return 0;
  };

  // ---- Fonts ----
  var measuring = null;
  function measureContext(css) {
    if (!measuring) measuring = document.createElement('canvas').getContext('2d');
    measuring.font = css;
    return measuring;
  }
  page.advance = function (css, text) { return measureContext(css).measureText(text).width; };
  page.lineHeight = function (css) {
    var m = measureContext(css).measureText('Mg');
    var ascent = m.fontBoundingBoxAscent, descent = m.fontBoundingBoxDescent;
    if (!(ascent >= 0)) { ascent = m.actualBoundingBoxAscent; descent = m.actualBoundingBoxDescent; }
    return Math.ceil(ascent) + Math.ceil(descent);
  };
  page.fontsReady = function () {
    return document.fonts && document.fonts.ready ? document.fonts.ready.then(function () {}) : Promise.resolve();
  };
  page.loadFont = function (css) {
    return document.fonts && document.fonts.load ? document.fonts.load(css).then(function () {}, function () {})
                                                  : Promise.resolve();
  };

  // ---- Keys ----
  // A chord as the C++ side writes it: the modifiers' bits (1 Ctrl, 2 Shift,
  // 4 Alt, 8 Meta), a colon and the key's name in Qt's portable text,
  // upper case.
  function keyName(event) {
    var code = event.code || '';
    if (/^Key[A-Z]$/.test(code)) return code.substring(3);
    if (/^Digit[0-9]$/.test(code)) return code.substring(5);
    if (/^Numpad[0-9]$/.test(code)) return code.substring(6);
    if (code === 'NumpadEnter') return 'ENTER';
    var names = { 'Enter': 'RETURN', ' ': 'SPACE', 'ContextMenu': 'MENU', 'Escape': 'ESC', 'Delete': 'DEL',
                  'Insert': 'INS', 'PageUp': 'PGUP', 'PageDown': 'PGDOWN', 'ArrowLeft': 'LEFT', 'ArrowRight': 'RIGHT',
                  'ArrowUp': 'UP', 'ArrowDown': 'DOWN' };
    if (names[event.key]) return names[event.key];
    return (event.key || '').toUpperCase();
  }
  function chordOf(event) {
    var bits = (event.ctrlKey ? 1 : 0) | (event.shiftKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    return bits + ':' + keyName(event);
  }
  page.chordOf = chordOf;
  function isTextField(element) {
    return element && ((element.tagName === 'INPUT' && (element.type === 'text' || element.type === 'password')) ||
                       element.tagName === 'TEXTAREA') && !element.readOnly && !element.disabled;
  }
  var undoRedo = { '1:Z': true, '1:Y': true, '3:Z': true };
  // The chords that a text field keeps for its own typing and editing.
  function typing(chord) {
    var bits = parseInt(chord, 10);
    return !(bits & 5) && !/^(F[0-9]+|MENU|ESC|RETURN|ENTER)$/.test(chord.substring(chord.indexOf(':') + 1));
  }

  page.addKey = function (chord, handle, focus, control, leftToText) {
    keys.push({ chord: chord, handle: handle, focus: focus, control: control, leftToText: leftToText });
  };
  page.addSequence = function (chord, handle) { sequences.push({ chord: chord, handle: handle }); };
  page.removeSequence = function (handle) {
    sequences = sequences.filter(function (s) { return s.handle !== handle; });
  };

  function keyFor(chord) {
    var focus = document.activeElement;
    var field = isTextField(focus);
    for (var i = 0; i < sequences.length; ++i) {
      if (sequences[i].chord === chord && !(field && typing(chord))) return sequences[i].handle;
    }
    for (var k = 0; k < keys.length; ++k) {
      var key = keys[k];
      if (key.chord !== chord) continue;
      if (key.focus) {
        var control = elements[key.control];
        if (!control) continue;
        var within = !!focus && (focus === control || control.contains(focus));
        if (within !== (key.focus === 1)) continue;
      }
      if (key.leftToText && field && undoRedo[chord]) continue;
      return key.handle;
    }
    return -1;
  }

  // Keys go to the form whose element has the focus, or, for the page's own
  // game, to it wherever else the page's focus is.
  function keysForThisForm(target) {
    if (formBox.contains(target) || (menu && menu.contains(target))) return true;
    if (scripted) return false;
    return !(target && target.closest && target.closest('.minaris-script-stage'));
  }
  function onKey(event) {
    if (ended || !formBox || !keysForThisForm(event.target) || menuOpen() || dialogOpen()) return;
    var handle = keyFor(chordOf(event));
    if (handle < 0) return;
    event.preventDefault();
    event.stopPropagation();
    push(Event.Key, handle, 0);
  }
  page.keyHandleFor = function (chord) { return keyFor(chord); };

  // ---- Menus ----
  var menu = null;
  function menuOpen() { return !!menu; }
  page.menuOpen = menuOpen;
  function closeMenu() {
    if (!menu) return;
    var was = menu;
    menu = null;
    was.remove();
    if (was.returnFocus && was.returnFocus.focus) was.returnFocus.focus();
  }
  page.closeMenu = closeMenu;
  // items: [{text, keys, enabled, separator, items}], each command numbered in
  // `number`; the choice comes back as a Menu event of (which, number).
  page.openMenu = function (which, json, name, x, y) {
    closeMenu();
    var items = JSON.parse(json);
    var returnFocus = document.activeElement;
    menu = build(items, which, name);
    menu.returnFocus = returnFocus;
    (scripted ? stage() : document.body).appendChild(menu);
    var width = menu.offsetWidth, height = menu.offsetHeight;
    var left = Math.max(0, Math.min(x, window.innerWidth - width - 2));
    var top = Math.max(0, Math.min(y, window.innerHeight - height - 2));
    menu.style.left = (left + window.scrollX) + 'px';
    menu.style.top = (top + window.scrollY) + 'px';
    var first = menu.querySelector('[role=menuitem]:not([aria-disabled=true])');
    if (first) first.focus();
  };
  function build(items, which, name) {
    var list = document.createElement('div');
    list.className = 'minaris-menu';
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-label', name);
    list.addEventListener('keydown', function (e) {
      var entries = Array.prototype.slice.call(list.querySelectorAll(':scope > [role=menuitem]'));
      var at = entries.indexOf(document.activeElement);
      if (e.key === 'Escape' || e.key === 'F10' || (e.key === 'Tab')) { e.preventDefault(); closeMenu(); }
      else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        var step = e.key === 'ArrowDown' ? 1 : entries.length - 1;
        if (entries.length) entries[(at + step + (at < 0 ? 1 - step : 0)) % entries.length].focus();
      }
      e.stopPropagation();
    });
    items.forEach(function (item) {
      if (item.separator) {
        var line = document.createElement('div');
        line.setAttribute('role', 'separator');
        line.className = 'minaris-menu-separator';
        list.appendChild(line);
        return;
      }
      var entry = document.createElement('button');
      entry.type = 'button';
      entry.setAttribute('role', 'menuitem');
      entry.className = 'minaris-menu-item';
      var label = document.createElement('span');
      label.className = 'minaris-menu-text';
      label.textContent = item.text.replace(/&(.)/g, '$1');
      entry.appendChild(label);
      if (item.keys) {
        var shortcut = document.createElement('span');
        shortcut.className = 'minaris-menu-keys';
        shortcut.textContent = item.keys;
        entry.appendChild(shortcut);
      }
      if (!item.enabled) entry.setAttribute('aria-disabled', 'true');
      if (item.items) {
        entry.setAttribute('aria-haspopup', 'menu');
        var sub = build(item.items, which, item.text.replace(/&(.)/g, '$1'));
        sub.classList.add('minaris-submenu');
        entry.appendChild(sub);
        entry.addEventListener('click', function (e) {
          if (e.target === entry || e.target === label) entry.classList.toggle('minaris-open');
        });
      } else {
        entry.addEventListener('click', function (e) {
          e.stopPropagation();
          if (!item.enabled) return;
          closeMenu();
          push(Event.Menu, which, item.number);
        });
      }
      list.appendChild(entry);
    });
    return list;
  }
  function outsideMenu(e) { if (menu && !menu.contains(e.target)) closeMenu(); }
  document.addEventListener('pointerdown', outsideMenu, true);

  // ---- The message box ----
  function dialogOpen() { var d = document.getElementById('minaris-dialog'); return !!(d && d.open); }
  page.dialogOpen = dialogOpen;
  page.showMessage = function (caption, text, error) {
    return new Promise(function (resolve) {
      var dialog = document.getElementById('minaris-dialog');
      dialog.querySelector('.minaris-dialog-caption').textContent = caption;
      dialog.querySelector('.minaris-dialog-text').textContent = text;
      dialog.setAttribute('aria-label', caption);
      dialog.classList.toggle('minaris-error', !!error);
      var returnFocus = document.activeElement;
      var done = function () {
        dialog.removeEventListener('close', done);
        if (returnFocus && returnFocus.focus) returnFocus.focus();
        resolve();
      };
      dialog.addEventListener('close', done);
      dialog.showModal();
      var ok = dialog.querySelector('button');
      if (ok) ok.focus();
    });
  };
  page.dismissMessage = function () {
    var dialog = document.getElementById('minaris-dialog');
    if (dialog && dialog.open) dialog.close();
  };

  // ---- The live region, the clipboard, the beep ----
  page.announce = function (text) {
    if (scripted) { page.lastNews = text; return; }
    var region = document.getElementById('minaris-news');
    if (!region || !text) return;
    // The same news twice is news again.
    region.textContent = '';
    setTimeout(function () { region.textContent = text; }, 30);
    page.lastNews = text;
  };
  page.clipboardText = null;
  page.copyText = function (text) {
    page.clipboardText = text;
    page.clipboard = { text: text, formats: ['text/plain'] };
    if (scripted) return;
    // A problem copied from the page is passed on as its link as well: the
    // digits, then the page's address that starts with that problem.
    if (/^[1-9]{9}$/.test(text) && new Set(text).size === 9) {
      var address = new URL(window.location.href);
      address.search = '';
      address.hash = '';
      address.searchParams.set('problem', text);
      var language = new URLSearchParams(window.location.search).get('language');
      if (language) address.searchParams.set('language', language);
      text = text + '\n' + address.toString();
      page.clipboardText = text;
    }
    var fallback = function () {
      var area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      document.body.appendChild(area);
      area.select();
      try { document.execCommand('copy'); } catch (e) { }
      area.remove();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(fallback);
    else fallback();
  };
  page.copyPicture = function (pointer, width, height) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4);
    picture.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    page.clipboardPicture = picture.toDataURL('image/png');
    page.clipboard = { text: null, formats: ['image/png'] };
    if (scripted) return;
    if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem === 'undefined') return;
    picture.toBlob(function (blob) {
      if (blob) navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]).catch(function () {});
    }, 'image/png');
  };
  var audio = null;
  page.beep = function () {
    try {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      if (!audio) audio = new Context();
      if (audio.state === 'suspended') audio.resume();
      var tone = audio.createOscillator();
      var volume = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 880;
      volume.gain.setValueAtTime(0.08, audio.currentTime);
      volume.gain.exponentialRampToValueAtTime(0.0001, audio.currentTime + 0.15);
      tone.connect(volume);
      volume.connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.15);
    } catch (e) { }
    page.beeps = (page.beeps || 0) + 1;
  };

  // ---- The address and the end ----
  page.parameter = function (name) {
    var value = new URLSearchParams(window.location.search).get(name);
    return value === null ? '' : value;
  };
  page.hasParameter = function (name) { return new URLSearchParams(window.location.search).has(name); };
  page.browserLanguages = function () {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return Array.prototype.join.call(list, ':');
  };
  page.setPageTexts = function (language, gameMenu, restore) {
    if (scripted) return;
    document.documentElement.lang = language;
    var menuButton = document.getElementById('minaris-game-menu');
    if (menuButton) menuButton.textContent = gameMenu;
    var restoreButton = document.getElementById('minaris-restore');
    if (restoreButton) restoreButton.textContent = restore;
  };
  page.refuse = function (text) {
    ended = true;
    var notice = document.getElementById('minaris-notice');
    if (notice) {
      notice.textContent = text;
      notice.hidden = false;
    }
    document.body.classList.add('minaris-refused');
  };
  page.dispose = function () {
    ended = true;
    closeMenu();
    document.removeEventListener('keydown', onKey, true);
    document.removeEventListener('pointerdown', outsideMenu, true);
    window.removeEventListener('resize', fitToViewport);
    // A port that listens is held by the browser, and with it the whole
    // instance and its memory: a finished run lets it go.
    channel.port1.onmessage = null;
    channel.port1.close();
    channel.port2.close();
  };
  page.ended = function (text) {
    ended = true;
    closeMenu();
    if (scripted) return;
    if (formBox) formBox.classList.add('minaris-ended');
    page.refuse(text);
  };
  page.painted = function () {
    if (page.onPainted) { var done = page.onPainted; page.onPainted = null; done(); }
  };

  // The game menu from the page around the form.
  page.openGameMenuAt = function (x, y) {
    page.menuPoint = { x: x, y: y };
    push(Event.Form, 0, FormEvent.CommandMenu);
  };
  page.menuX = function () { return page.menuPoint ? page.menuPoint.x : 0; };
  page.menuY = function () { return page.menuPoint ? page.menuPoint.y : 0; };
  page.usePointAt = function (id) {
    var element = id ? elements[id] : formBox;
    var r = element.getBoundingClientRect();
    page.menuPoint = id ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : { x: r.left, y: r.top };
  };
  page.element = function (id) { return id ? elements[id] : formBox; };
  page.formBox = function () { return formBox; };

  // ---- The script driver's input: real DOM events on the controls ----
  function centreOf(element) {
    var r = element.getBoundingClientRect();
    return { clientX: r.left + r.width / 2, clientY: r.top + r.height / 2 };
  }
  function mouse(element, type, detail) {
    var at = centreOf(element);
    var init = { bubbles: true, cancelable: true, view: window, button: 0, buttons: type === 'mousedown' ? 1 : 0,
                 detail: detail || 1, clientX: at.clientX, clientY: at.clientY };
    return element.dispatchEvent(new MouseEvent(type, init));
  }
  function target(element) { return element.input || element; }
  page.scriptClick = function (id, twice) {
    var element = elements[id];
    if (!element || element.hidden) return;
    var hit = target(element);
    mouse(hit, 'mousedown', 1);
    if (hit.focus && !hit.disabled && hit.tabIndex !== undefined && hit.tagName !== 'DIV') hit.focus();
    mouse(hit, 'mouseup', 1);
    // A disabled control takes no click, as on the desktop.
    if (!hit.disabled) mouse(hit, 'click', 1);
    if (!twice) return;
    mouse(hit, 'mousedown', 2);
    mouse(hit, 'mouseup', 2);
    if (!hit.disabled) mouse(hit, 'click', 2);
    mouse(hit, 'dblclick', 2);
  };
  // The name and code of a key as a keyboard event gives them, for Qt's key
  // numbers.
  var namedKeys = { 0x01000000: ['Escape', 'Escape'], 0x01000001: ['Tab', 'Tab'], 0x01000003: ['Backspace', 'Backspace'],
                    0x01000004: ['Enter', 'Enter'], 0x01000005: ['Enter', 'NumpadEnter'], 0x01000006: ['Insert', 'Insert'],
                    0x01000007: ['Delete', 'Delete'], 0x01000010: ['Home', 'Home'], 0x01000011: ['End', 'End'],
                    0x01000012: ['ArrowLeft', 'ArrowLeft'], 0x01000013: ['ArrowUp', 'ArrowUp'],
                    0x01000014: ['ArrowRight', 'ArrowRight'], 0x01000015: ['ArrowDown', 'ArrowDown'],
                    0x01000016: ['PageUp', 'PageUp'], 0x01000017: ['PageDown', 'PageDown'],
                    0x01000055: ['ContextMenu', 'ContextMenu'], 0x20: [' ', 'Space'] };
  function keyOf(key, shift) {
    if (namedKeys[key]) return namedKeys[key];
    if (key >= 0x01000030 && key <= 0x01000052) return ['F' + (key - 0x01000030 + 1), 'F' + (key - 0x01000030 + 1)];
    var c = String.fromCharCode(key);
    if (key >= 0x41 && key <= 0x5A) return [shift ? c : c.toLowerCase(), 'Key' + c];
    if (key >= 0x30 && key <= 0x39) return [c, 'Digit' + c];
    return [c, ''];
  }
  // Where the keyboard's keys go now: an open menu's item, the focus within
  // the form, or the form itself.
  function keyTarget() {
    var focus = document.activeElement;
    if (menu) return menu.contains(focus) ? focus : menu;
    if (focus && formBox.contains(focus)) return focus;
    return formBox;
  }
  function insert(element, text) {
    if (!isTextField(element)) return;
    if (element.digitsOnly && /[^0-9]/.test(text)) return;
    if (!document.execCommand('insertText', false, text)) {
      var start = element.selectionStart, end = element.selectionEnd;
      element.value = element.value.substring(0, start) + text + element.value.substring(end);
      element.setSelectionRange(start + text.length, start + text.length);
      element.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }
  // A chord pressed and released; what no one took does what the element
  // would do with it: a character typed into a field, a button or a menu
  // item pressed, a field's character deleted.
  function pressChord(key, modifiers, typed) {
    var shift = !!(modifiers & 0x02000000);
    var names = keyOf(key, shift);
    var init = { bubbles: true, cancelable: true, view: window, key: typed !== undefined ? typed : names[0], code: names[1],
                 shiftKey: shift, ctrlKey: !!(modifiers & 0x04000000), altKey: !!(modifiers & 0x08000000),
                 metaKey: !!(modifiers & 0x10000000) };
    var element = keyTarget();
    var taken = !element.dispatchEvent(new KeyboardEvent('keydown', init));
    if (!taken) {
      var plain = !init.ctrlKey && !init.altKey && !init.metaKey;
      var pressable = element.tagName === 'BUTTON' || element.getAttribute('role') === 'menuitem';
      if (pressable && (init.key === 'Enter' || init.key === ' ')) element.click();
      else if (isTextField(element) && plain && init.key.length === 1) insert(element, init.key);
      else if (isTextField(element) && init.key === 'Backspace') document.execCommand('delete');
      else if (isTextField(element) && init.key === 'Delete') document.execCommand('forwardDelete');
      else if (isTextField(element) && init.ctrlKey && init.code === 'KeyA') element.select();
      else if (isTextField(element) && init.ctrlKey && init.code === 'KeyV' && page.clipboard.text !== null)
        document.execCommand('insertText', false, page.clipboard.text);
    }
    element.dispatchEvent(new KeyboardEvent('keyup', init));
  }
  page.scriptKey = function (key, modifiers) { pressChord(key, modifiers); };
  function focusAndSelect(id) {
    var element = elements[id];
    if (!element) return null;
    element.focus();
    pressChord(0x41, 0x04000000);
    return element;
  }
  page.scriptType = function (id, text) {
    if (!focusAndSelect(id)) return;
    Array.from(text).forEach(function (c) {
      var code = c.toUpperCase().charCodeAt(0);
      pressChord(/[0-9A-Za-z ]/.test(c) ? code : 0, 0, c);
    });
  };
  page.scriptPaste = function (id, text) {
    if (!focusAndSelect(id)) return;
    page.clipboard = { text: text, formats: ['text/plain'] };
    pressChord(0x56, 0x04000000);
  };
  page.scriptClear = function (id) {
    if (focusAndSelect(id)) pressChord(0x01000007, 0);
  };

  // The form's area as a picture: its drawings, and each control shown as
  // its box in its colours with its text in its font. Written as a PNG into
  // the module's file system at the path given, and kept as a data URL in
  // Module.shots.
  page.shot = function (file) {
    var width = Math.max(1, formBox.offsetWidth), height = Math.max(1, formBox.offsetHeight);
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var context = picture.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, width, height);
    if (canvas.width && canvas.height) context.drawImage(canvas, 0, 0, width, height);
    var box = formBox.getBoundingClientRect();
    Array.prototype.forEach.call(formBox.querySelectorAll('.minaris-control'), function (element) {
      if (element.hidden || element.tagName === 'CANVAS') return;
      var r = element.getBoundingClientRect();
      var style = getComputedStyle(element);
      var x = r.left - box.left, y = r.top - box.top;
      context.fillStyle = style.backgroundColor;
      context.fillRect(x, y, r.width, r.height);
      if (element.tagName === 'BUTTON' || element.tagName === 'INPUT') {
        context.strokeStyle = '#808080';
        context.strokeRect(x + 0.5, y + 0.5, r.width - 1, r.height - 1);
      }
      var text = element.tagName === 'INPUT' ? element.value : (element.textPart ? element.textPart.textContent : '');
      if (!text) return;
      context.save();
      context.beginPath();
      context.rect(x, y, r.width, r.height);
      context.clip();
      context.font = style.font;
      context.fillStyle = style.color;
      context.textBaseline = element.tagName === 'DIV' ? 'top' : 'middle';
      var stretch = (element.drawnStretch || element.stretch || 100) / 100;
      var measured = context.measureText(text).width * stretch;
      var left = element.tagName === 'BUTTON' || element.classList.contains('minaris-centre') ? x + (r.width - measured) / 2
               : element.classList.contains('minaris-right') ? x + r.width - measured : x + (element.tagName === 'INPUT' ? 3 : 0);
      context.translate(left, element.tagName === 'DIV' ? y : y + r.height / 2);
      context.scale(stretch, 1);
      text.split('\n').forEach(function (line, i) { context.fillText(line, 0, i * parseInt(style.fontSize, 10) * 1.2); });
      context.restore();
    });
    var url = picture.toDataURL('image/png');
    Module.shots = Module.shots || {};
    Module.shots[file] = url;
    try {
      var binary = atob(url.substring(url.indexOf(',') + 1));
      var bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
      var slash = file.lastIndexOf('/');
      if (slash > 0) FS.mkdirTree(file.substring(0, slash));
      FS.writeFile(file, bytes);
      return 1;
    } catch (e) {
      return 0;
    }
  };

  // The script's lines and its end, for minaris.runScript.
  page.scriptOutput = function (text) { Module['scriptRun'].output.push(text); };
  page.scriptFailure = function (text) { Module['scriptRun'].failure = text; };
  // The instance's memory, which only grows: its size is its peak.
  page.memoryBytes = function () { return HEAPU8.length; };
  page.scriptDone = function (code) {
    var run = Module['scriptRun'];
    run.memoryBytes = HEAPU8.length;
    page.dispose();
    setTimeout(function () { run.done(code); }, 0);
  };
  return page;
})();

// The module is instantiated here rather than by emscripten's loader, so that
// the instance's own exports are at hand: a handler found by name goes into
// the function table as the instance's function itself.
Module['instantiateWasm'] = function (imports, receive) {
  var url = typeof locateFile === 'function' ? locateFile('minaris.wasm') : 'minaris.wasm';
  fetch(url, { credentials: 'same-origin' })
    .then(function (response) {
      if (!response.ok) throw new Error('minaris.wasm: ' + response.status);
      return response.arrayBuffer();
    })
    .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
    .then(function (result) {
      Module.rawExports = result.instance.exports;
      receive(result.instance, result.module);
    })
    .catch(function (error) {
      if (Module.onLoadError) Module.onLoadError(error);
    });
  return {};
};
