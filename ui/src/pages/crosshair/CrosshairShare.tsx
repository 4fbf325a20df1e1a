import { useState } from 'react';
import { CopyField } from '../../controls/CopyField';
import { PasteField } from '../../controls/PasteField';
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
      <div className="xh-share">
        <CopyField label="Crosshair code" value={code} onCopied={() => toast('good', 'Code copied.')} />
        <PasteField
          label="Paste a crosshair code"
          placeholder="Paste a BRIVEL-AIM- code"
          value={text}
          onChange={setText}
          icon="download"
          action="Use"
          onUse={use}
          small
        />
      </div>
    </div>
  );
}
