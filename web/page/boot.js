// The page's one inline script as sent: it inflates the page's script
// (page.js and what it imports, bundled) and runs it as an inline module
// script, which the Content-Security-Policy allows by its hash alone.
import { inflateInline } from "./inline.js";

const script = document.createElement("script");
script.type = "module";
script.textContent = await inflateInline("tarvex-page").text();
document.body.append(script);
