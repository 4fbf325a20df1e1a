import { useState } from 'react';
import { Icon } from '../controls/icons';
import { errorText } from '../lib/errors';
import { completeLook } from '../lib/look';
import { invokeCommand } from '../shell/bridge';
import type { Look } from '../types/config';
import './LookCodeImport.css';

export interface LookCodeImportProps {
  /** Receives a look read from a code; what happens with it is the holder's business. */
  onLook: (name: string, look: Look) => void;
}

/** A field that reads a pasted look code through the core. */
export function LookCodeImport({ onLook }: LookCodeImportProps) {
  const [code, setCode] = useState('');
  const [error, setError] = useState<string | null>(null);

  const read = async () => {
    setError(null);
    try {
      // Sent as typed: the core ignores white space itself, and an empty field gets the
      // core's own sentence for "not a look code".
      const shared = await invokeCommand('share_decode', { code });
      onLook(shared.name === '' ? 'Imported look' : shared.name, completeLook(shared.look));
      setCode('');
    } catch (e) {
      setError(errorText(e));
    }
  };

  return (
    <div className="code-import">
      <div className="row">
        <input
          className="input mono grow"
          aria-label="Look code"
          placeholder="BRIVEL-LOOK-…"
          spellCheck={false}
          value={code}
          onChange={(e) => setCode(e.currentTarget.value)}
          onKeyDown={(e) => {
            if (e.key === 'Enter') void read();
          }}
        />
        <button type="button" className="btn" disabled={code.trim() === ''} onClick={() => void read()}>
          <Icon name="clipboard-paste" />
          Import
        </button>
      </div>
      {error !== null && <div className="tiny code-error">{error}</div>}
    </div>
  );
}
