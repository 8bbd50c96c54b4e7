// The program's bridge to the document a page shows. It runs in a script world of the
// program's own, put there when the document is made: the page shares the document with it but
// none of its variables, so the page's scripts can neither see nor change nor delete what the
// program keeps. This text runs inside a function, after DOMPurify (DocumentBridge), and what it
// keeps lives in that function's scope: element ids and frame names show through window in
// every world, so nothing is looked up there by a name a page could give. The program calls
//   window[Symbol.for('vantrelo.bridge')](operation, object number, member name, arguments, token)
// with its arguments written as JSON, so no text can change the script. Objects handed back are
// registered under a number the program keeps.

// The token tells this page's objects from those of a page shown before under the same numbers.
var R = {next: 1, objects: {}, token: Math.random().toString(36).slice(2) + Date.now()};

function bridge(op, id, name, args, token) {
    function register(v) {
        var k = R.next++;
        R.objects[k] = v;
        return k;
    }
    function wrap(v) {
        if (v === undefined || v === null) return {t: 'n'};
        var type = typeof v;
        if (type === 'object' || type === 'function') return {t: 'r', id: register(v), token: R.token};
        return {t: 'v', v: v};
    }
    function unwrap(a) {
        if (!a || typeof a !== 'object' || !a.$ref) return a;
        return a.token === R.token ? R.objects[a.$ref] : undefined;
    }
    function findKey(obj, name) {
        if (name in obj) return name;
        var lower = name.toLowerCase();
        for (var o = obj; o; o = Object.getPrototypeOf(o)) {
            var keys = Object.getOwnPropertyNames(o);
            for (var i = 0; i < keys.length; i++)
                if (keys[i].toLowerCase() === lower) return keys[i];
        }
        for (var k in obj)
            if (k.toLowerCase() === lower) return k;
        return null;
    }
    // Words of the old browser's editing commands that Chromium lacks: the elements they insert.
    var inserts = {
        insertbutton: '<button></button>',
        insertfieldset: '<fieldset></fieldset>',
        insertiframe: '<iframe></iframe>',
        insertinputbutton: '<input type="button">',
        insertinputcheckbox: '<input type="checkbox">',
        insertinputfileupload: '<input type="file">',
        insertinputhidden: '<input type="hidden">',
        insertinputimage: '<input type="image">',
        insertinputpassword: '<input type="password">',
        insertinputradio: '<input type="radio">',
        insertinputreset: '<input type="reset">',
        insertinputsubmit: '<input type="submit">',
        insertinputtext: '<input type="text">',
        insertmarquee: '<marquee></marquee>',
        insertselectdropdown: '<select></select>',
        insertselectlistbox: '<select multiple></select>',
        inserttextarea: '<textarea></textarea>'
    };
    // One editing or document command; range: the selection it works on (none: the current one).
    // That browser edited any page, Chromium only editable ones, so a page that is not in edit
    // mode is made editable for the one command.
    function command(doc, word, value, range) {
        var w = String(word).toLowerCase(), win = doc.defaultView;
        if (w === 'editmode') {
            doc.designMode = 'on';
            return true;
        }
        if (w === 'dirrtl' || w === 'dirltr') {
            doc.dir = w.slice(3);
            return true;
        }
        if (w === 'print') {
            win.print();
            return true;
        }
        var sel = win.getSelection();
        if (range) {
            sel.removeAllRanges();
            sel.addRange(range);
        }
        if (w === 'unselect') {
            sel.removeAllRanges();
            return true;
        }
        if (w === 'selectall' || w === 'copy') return doc.execCommand(w, false, value);
        var lift = doc.designMode !== 'on';
        if (lift) {
            var saved = sel.rangeCount ? sel.getRangeAt(0).cloneRange() : null;
            doc.designMode = 'on';
            if (saved) {
                sel.removeAllRanges();
                sel.addRange(saved);
            }
        }
        try {
            if (inserts[w]) return doc.execCommand('insertHTML', false, inserts[w]);
            return doc.execCommand(w, false, value);
        } finally {
            if (lift) doc.designMode = 'off';
        }
    }
    // The old browser's text range over the selection, taken when it is made.
    function textRange(doc) {
        var sel = doc.defaultView.getSelection(), range;
        if (sel.rangeCount)
            range = sel.getRangeAt(0).cloneRange();
        else {
            range = doc.createRange();
            if (doc.body) range.setStart(doc.body, 0);
        }
        function insert(fragment) {
            range.deleteContents();
            var last = fragment.lastChild;
            range.insertNode(fragment);
            if (last) range.setStartAfter(last);
            range.collapse(true);
        }
        return {
            get htmlText() {
                var d = doc.createElement('div');
                d.appendChild(range.cloneContents());
                return d.innerHTML;
            },
            get text() {
                return range.toString();
            },
            pasteHTML: function(markup) {
                insert(range.createContextualFragment(String(markup)));
            },
            // Markup from the clipboard goes through the sanitiser and arrives as nodes, never as
            // markup parsed again. Elements a shop module never holds are dropped: style (its rules
            // could fetch addresses that tell the page's values), template and noscript go with
            // their content; use, set, discard and the animations go and leave their children,
            // sanitised like the rest. Inline style attributes stay.
            pasteInert: function(markup) {
                var fragment = DOMPurify.sanitize(String(markup), {
                    RETURN_DOM_FRAGMENT: true,
                    ADD_ATTR: ['target'],
                    FORBID_TAGS: [
                        'style', 'template', 'noscript', 'use', 'animate', 'animatecolor', 'animatemotion',
                        'animatetransform', 'set', 'discard'
                    ]
                });
                insert(doc.importNode(fragment, true));
            },
            execCommand: function(word, ui, value) {
                return command(doc, word, value, range);
            }
        };
    }
    // An image input's picture as an img, only when the page holds it loaded: an img given
    // the same address finds it in the page's memory at once; one it would have to fetch is
    // let go before it starts.
    function inputPicture(input) {
        var probe = new Image();
        probe.src = input.src;
        if (probe.complete && probe.naturalWidth) return probe;
        probe.removeAttribute('src');
        return null;
    }
    // The old browser's control range: copying hands back the picture of its first element
    // (a PNG data address, or the picture's own address when the page may not read it), for
    // the program to put on the clipboard. A picture that has not finished loading gives nothing.
    function controlRange(doc) {
        var items = [];
        return {
            add: function(e) {
                if (e) items.push(e);
            },
            get length() {
                return items.length;
            },
            execCommand: function(word) {
                var e = items[0];
                if (String(word).toLowerCase() !== 'copy' || !e) return false;
                if (e.localName === 'input' && String(e.type).toLowerCase() === 'image') e = inputPicture(e);
                if (!e || e.localName === 'input' ||
                    (e.localName === 'img' && !(e.complete && e.naturalWidth)))
                    return false;
                var w = e.naturalWidth || e.width || e.offsetWidth,
                    h = e.naturalHeight || e.height || e.offsetHeight;
                try {
                    var c = doc.createElement('canvas');
                    c.width = w;
                    c.height = h;
                    c.getContext('2d').drawImage(e, 0, 0, w, h);
                    return c.toDataURL('image/png');
                } catch (x) {
                    // A picture is fetched again only from where it was loaded.
                    return e.localName === 'img' ? e.currentSrc : false;
                }
            }
        };
    }
    // A member's value; the old browser's members Chromium lacks are made up here.
    function member(obj, name) {
        var lower = name.toLowerCase();
        if (lower === 'all' && obj.getElementsByTagName) return obj.getElementsByTagName('*');
        if (lower === 'parentwindow' && 'defaultView' in obj) return obj.defaultView;
        var key = findKey(obj, name);
        if (!(name in obj) && key === null) {
            if (obj.nodeType === 9) {
                if (lower === 'frames') return obj.defaultView;
                if (lower === 'selection')
                    return {
                        createRange: function() {
                            return textRange(obj);
                        }
                    };
                if (lower === 'protocol') return obj.location.protocol;
                if (lower === 'urlunencoded') {
                    try {
                        return decodeURI(obj.URL);
                    } catch (x) {
                        return obj.URL;
                    }
                }
            }
            if (lower === 'document' && obj.nodeType) return obj.ownerDocument;
            if (lower === 'cells' && obj.rows) {
                var cells = [];
                for (var r = 0; r < obj.rows.length; r++)
                    for (var c = 0; c < obj.rows[r].cells.length; c++) cells.push(obj.rows[r].cells[c]);
                return cells;
            }
        }
        return key === null ? undefined : obj[key];
    }
    // A value as the program reads it as text: objects and nothing read as the empty text.
    function asText(v) {
        if (v === undefined || v === null || typeof v === 'object' || typeof v === 'function') return '';
        if (typeof v === 'number' && Math.floor(v) === v && Math.abs(v) < 1e15) return v.toFixed(0);
        return String(v);
    }
    function held(ref) {
        return ref && ref[1] === R.token ? R.objects[ref[0]] : undefined;
    }
    if (op === 'document') return wrap(document);
    // Which document this is: after a load the program learns whether the page still shows it.
    if (op === 'token') return {t: 'v', v: R.token};
    // A family of held elements searched in one call: the 1-based position of the first one one
    // of whose members reads as the text, else 0.
    if (op === 'find') {
        var refs = args[0], names = args[1], wanted = String(args[2]);
        for (var p = 0; p < refs.length; p++) {
            var e = held(refs[p]);
            for (var m = 0; m < names.length; m++) {
                var read = '';
                if (e !== undefined && e !== null) try {
                        read = asText(member(e, names[m]));
                    } catch (x) {
                    }
                if (read === wanted) return {t: 'v', v: p + 1};
            }
        }
        return {t: 'v', v: 0};
    }
    if (op === 'release') {
        if (token === R.token)
            for (var i = 0; i < args.length; i++) delete R.objects[args[i]];
        return {t: 'n'};
    }
    if (token !== R.token) return {t: 'n'};
    var obj = R.objects[id];
    if (obj === undefined || obj === null) return {t: 'n'};
    // The document's elements, registered in one call: every input with its type text, then
    // for each tag name the elements of that name, each in document order.
    if (op === 'index') {
        var all = obj.body ? obj.body.getElementsByTagName('*') : null;
        if (!all) return {t: 'n'};
        var out = {t: 'x', token: R.token, inputs: [], types: [], tags: []}, tags = args[0].map(function(t) {
            return String(t).toLowerCase();
        });
        for (var g = 0; g < tags.length; g++) out.tags.push([]);
        for (var n = 0; n < all.length; n++) {
            var el = all[n], tag = el.tagName ? el.tagName.toLowerCase() : '';
            if (tag === 'input') {
                out.inputs.push(register(el));
                out.types.push(asText(el.type));
            }
            for (var g2 = 0; g2 < tags.length; g2++)
                if (tags[g2] === tag) out.tags[g2].push(register(el));
        }
        return out;
    }
    var lower = name.toLowerCase();
    args = (args || []).map(unwrap);
    try {
        if (op === 'get') return wrap(member(obj, name));
        if (op === 'put' && lower === 'url' && obj.nodeType === 9) {
            obj.location.assign(String(args[0]));
            return {t: 'v', v: true};
        }
        if (op === 'call') {
            if (lower === 'tags' && typeof obj.length === 'number' && !obj.nodeType) {
                var tag = String(args[0]).toLowerCase();
                return wrap(Array.prototype.filter.call(obj, function(e) {
                    return e.tagName && e.tagName.toLowerCase() === tag;
                }));
            }
            if (lower === 'item' && args.length === 0 && typeof obj.length === 'number') return wrap(obj[0]);
            if (lower === 'item' && typeof obj.item !== 'function') return wrap(obj[args[0]]);
            if (lower === 'execscript' && obj.eval) {
                // Only script the page can run: another language (VBScript) runs nothing. The script is
                // the page's: it runs in the page's own world, as a script element does.
                if (args.length > 1 && !/^(j|java|ecma)script$/i.test(String(args[1]))) return {t: 'n'};
                // Evaluated globally, so its declarations become the page's; a value comes back
                // through the element.
                var d = obj.document, s = d.createElement('script');
                s.text = '(function (me) { try { me.setAttribute("data-v", JSON.stringify({v: (0, eval)(' +
                    JSON.stringify(String(args[0])) + ')})); } catch (e) {} })(document.currentScript);';
                (d.head || d.documentElement).appendChild(s);
                s.remove();
                var answer = s.getAttribute('data-v');
                return answer ? wrap(JSON.parse(answer).v) : {t: 'n'};
            }
            if (lower === 'execcommand' && obj.nodeType === 9)
                return wrap(command(obj, args[0], args[2], null));
            if (lower === 'createcontrolrange' && obj.nodeType === 1 && !obj.createControlRange)
                return wrap(controlRange(obj.ownerDocument));
            if (lower === 'fireevent' && obj.dispatchEvent && !obj.fireEvent) {
                var type = String(args[0]).replace(/^on/i, '');
                return wrap(obj.dispatchEvent(new Event(type, {bubbles: true, cancelable: true})));
            }
            if (lower === 'navigate' && obj.location && !obj.nodeType) {
                obj.location.assign(String(args[0]));
                return {t: 'n'};
            }
        }
        var key = findKey(obj, name);
        if (op === 'put') {
            obj[key === null ? name : key] = args[0];
            return {t: 'v', v: true};
        }
        if (key === null) return {t: 'n'};
        if (op === 'call') return wrap(obj[key].apply(obj, args));
    } catch (e) {
    }
    return {t: 'n'};
}

// Run again in a document that has it, the bridge stays as it is, with the objects it holds.
var bridgeKey = Symbol.for('vantrelo.bridge');
if (!window[bridgeKey]) Object.defineProperty(window, bridgeKey, {value: bridge});
