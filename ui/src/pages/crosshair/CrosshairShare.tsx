import { useState } from 'react';
import { copyText } from '../../controls/copyText';
import { Icon } from '../../controls/icons';
import { useToast } from '../../frame/AppState';
import { decodeCrosshairCode, encodeCrosshairCode } from '../../lib/crosshairCode';
import type { Crosshair } from '../../types/config';

export interface CrosshairShareProps {
  c: Crosshair;
  onImport: (c: Crosshair) => void;
}

/** The working crosshair's code to copy, and a field for a code from someone else. */
export function CrosshairShare({ c, onImport }: CrosshairShareProps) {
  const toast = useToast();
  const [text, setText] = useState('');
  const code = encodeCrosshairCode(c);

  const use = () => {
    const read = decodeCrosshairCode(text, c);
    if (!read) {
      toast('bad', "That isn't a Brivel crosshair code. They start with BRIVEL-AIM-.");
      return;
    }
    onImport(read);
    setText('');
    // Shown at once: the store's own answer comes later and speaks for itself.
    toast('good', 'Crosshair imported.');
  };

  return (
    <div className="panel">
      <div className="panel-head">
        <h3>Share</h3>
      </div>
      <div className="row">
        <input
          className="input mono grow"
          aria-label="Crosshair code"
          readOnly
          value={code}
          onFocus={(e) => e.currentTarget.select()}
        />
        <button
          type="button"
          className="btn sm"
          onClick={() => void copyText(code).then((ok) => ok && toast('good', 'Code copied.'))}
        >
          <Icon name="copy" />
          Copy
        </button>
      </div>
      <div className="row xh-paste">
        <input
          className="input mono grow"
          aria-label="Paste a crosshair code"
          placeholder="Paste a BRIVEL-AIM- code"
          spellCheck={false}
          value={text}
          onChange={(e) => setText(e.currentTarget.value)}
        />
        <button type="button" className="btn sm" disabled={text.trim() === ''} onClick={use}>
          <Icon name="download" />
          Use
        </button>
      </div>
    </div>
  );
}
